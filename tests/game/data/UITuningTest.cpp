/*
 * Runs the tuning panel on fake controls that hold a value and call their listeners when it
 * changes. BuildPanel wires them into a UITuning below an inactive root and then activates it,
 * which runs the set-up. A test then moves the slider or clicks a button and looks for the effect
 * in Config::DrawSpeed, the labels, the log and the settings store. DrawSpeed is static and
 * outlives a panel, so the fixture sets it to 3 before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/data/Config.h"
#include "game/data/UITuning.h"
#include "game/frame/TextLabel.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::UISlider;
using Orvo::UITuning;

class FakeLabel : public Engine::Component, public Orvo::TextLabel {
public:
    std::string shown;
    void SetText(std::string_view text) override { shown = std::string(text); }
};

class FakeSlider : public Orvo::SliderControl {
public:
    // The range starts as 0 to 1, so the limits have to be set before a value such as 3, which
    // would otherwise be clamped to 1.
    float min = 0, max = 1, value = 0;
    std::vector<std::function<void(float)>> listeners;

    FakeSlider() = default;
    // A copy takes over the range and the value but starts without listeners, so moving it does
    // not call code that was bound to the original.
    FakeSlider(const FakeSlider& o) : SliderControl(o), min(o.min), max(o.max), value(o.value) {}
    void SetMinValue(float v) override { min = v; }
    void SetMaxValue(float v) override { max = v; }
    void SetValue(float v) override {
        // std::clamp needs min to be no greater than max.
        v = std::clamp(v, min, max);
        // A value that stays the same after clamping calls no listener: at 10 in a range up to 10,
        // a request for 12 is silent. As the value is stored before the calls, a listener that
        // sets it again returns here instead of looping.
        if (v == value) {
            return;
        }
        value = v;
        for (auto& l : listeners) {
            l(v);
        }
    }
    float GetValue() const override { return value; }
    void AddListener(std::function<void(float)> l) override { listeners.push_back(std::move(l)); }
    void RemoveAllListeners() override { listeners.clear(); }
};

class FakeToggle : public Orvo::ToggleControl {
public:
    // Starts on, so a toggle found off after the set-up was switched off by the panel.
    bool on = true;
    std::vector<std::function<void(bool)>> listeners;
    void SetIsOn(bool v) override {
        if (v != on) {
            on = v;
            for (auto& l : listeners) {
                l(v);
            }
        }
    }
    bool IsOn() const override { return on; }
    void AddListener(std::function<void(bool)> l) override { listeners.push_back(std::move(l)); }
};

class FakeButton : public Orvo::ButtonControl {
public:
    std::vector<std::function<void()>> listeners;
    void AddListener(std::function<void()> l) override { listeners.push_back(std::move(l)); }
    // A listener must not add another one from inside its call, since push_back can invalidate the
    // iterators of this loop.
    void Click() {
        for (auto& l : listeners) {
            l();
        }
    }
};

class UITuningTest : public TestSupport::DataFixture {
protected:
    // Runs once before the first test of the suite, so the types are registered before a panel is
    // built.
    static void SetUpTestSuite() {
        Engine::ComponentRegistry::Register<FakeLabel>("Test.FakeLabel");
        Engine::ComponentRegistry::Register<FakeSlider>("Test.FakeSlider");
        Engine::ComponentRegistry::Register<UISlider>("UISlider");
    }
    UITuningTest() { Orvo::Config::DrawSpeed = 3; }
    ~UITuningTest() override { Orvo::Config::DrawSpeed = 3; }

    /// Builds the panel's objects, then the panel, whose creation runs its set-up.
    UITuning* BuildPanel() {
        Engine::GameObject* root = runtime.CreateObject("Tuning");
        // Kept inactive while it is put together: the set-up must not run before the fields below
        // are filled in.
        root->SetActive(false);
        toggle = runtime.CreateObject("Toggle", root)->AddComponent<FakeToggle>();
        save = runtime.CreateObject("Save", root)->AddComponent<FakeButton>();
        load = runtime.CreateObject("Load", root)->AddComponent<FakeButton>();
        panel = runtime.CreateObject("Panel", root);
        content = runtime.CreateObject("Content", panel);
        // The template hangs below the root and not below content, so the children of content are
        // the added options alone.
        Engine::GameObject* slider = runtime.CreateObject("SliderTemplate", root);
        auto* ui = slider->AddComponent<UISlider>();
        ui->txtName = runtime.CreateObject("Name", slider)->AddComponent<FakeLabel>();
        ui->txtNumb = runtime.CreateObject("Number", slider)->AddComponent<FakeLabel>();
        ui->slider = runtime.CreateObject("Slider", slider)->AddComponent<FakeSlider>();
        auto* tuning = root->AddComponent<UITuning>();
        tuning->toggleHide = toggle;
        tuning->btnSave = save;
        tuning->btnLoad = load;
        tuning->TunningPanel = panel;
        tuning->sliderTemplate = ui;
        tuning->content = content;
        root->SetActive(true);
        return tuning;
    }
    // The cast holds because BuildPanel puts a FakeSlider into the template, and the sliders under
    // test carry the same type. Number relies on FakeLabel in the same way.
    static FakeSlider* Control(UISlider* ui) { return static_cast<FakeSlider*>(ui->slider.Get()); }
    static std::string Number(UISlider* ui) {
        return static_cast<FakeLabel*>(ui->txtNumb.Get())->shown;
    }

    // Set by the latest BuildPanel; a second call replaces them all, so they then belong to the
    // new panel.
    FakeToggle* toggle = nullptr;
    FakeButton* save = nullptr;
    FakeButton* load = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* content = nullptr;
};

TEST_F(UITuningTest, FirstRunBuildsTheDrawSpeedSliderHiddenAndWithoutStoredValue) {
    Engine::LogCapture log;
    UITuning* tuning = BuildPanel();
    EXPECT_TRUE(log.Contains("Doesn't has key Draw Speed"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Orvo::Config::DrawSpeed, 3.f);
    UISlider* slider = tuning->FindSlider("Draw Speed");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetGameObject()->GetParent(), content);
    EXPECT_EQ(slider->GetGameObject()->GetName(), "Draw Speed");
    EXPECT_EQ(static_cast<FakeLabel*>(slider->txtName.Get())->shown, "Draw Speed");
    EXPECT_EQ(Number(slider), "3");
    EXPECT_EQ(Control(slider)->min, 1.f);
    EXPECT_EQ(Control(slider)->max, 10.f);

    // On means that the panel shows, although the field is named toggleHide.
    toggle->SetIsOn(true);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UITuningTest, MovingSavingAndTheNextRun) {
    UITuning* tuning = BuildPanel();
    UISlider* slider = tuning->FindSlider("Draw Speed");
    // Moving the slider changes DrawSpeed at once through its listener; the save button is needed
    // only to keep the value for the next run. 5.5 lies within 1 to 10, so clamping leaves it
    // alone.
    Control(slider)->SetValue(5.5f);
    EXPECT_EQ(Orvo::Config::DrawSpeed, 5.5f);
    EXPECT_EQ(Number(slider), "5.5");
    Engine::LogCapture log;
    save->Click();
    // The key is a prefix and the option's id. Its spelling has to stay, or values stored under it
    // are no longer found.
    EXPECT_EQ(settings->GetFloat("tunning_Draw Speed"), 5.5f);
    EXPECT_TRUE(log.Contains("Save Draw Speed = 5.5"));

    // Put back by hand, so that the 5.5 seen after the rebuild has to come from the settings
    // store.
    Orvo::Config::DrawSpeed = 3;
    Engine::Destroy(tuning->GetGameObject());
    Step();
    log.Clear();
    tuning = BuildPanel();
    EXPECT_EQ(Orvo::Config::DrawSpeed, 5.5f);
    EXPECT_TRUE(log.Contains("Load Draw Speed = 5.5"));
}

TEST_F(UITuningTest, AnIdIsAddedOnce) {
    UITuning* tuning = BuildPanel();
    Engine::LogCapture log;
    // The value, range and callback differ from the first call, but the id alone decides: the
    // second request is logged and adds neither a key nor a slider.
    tuning->AddNewTunningOption("Draw Speed", 2, 0, 4, nullptr);
    EXPECT_TRUE(log.Contains("Already added this key: Draw Speed"));
    EXPECT_EQ(tuning->Keys(), std::vector<std::string>{"Draw Speed"});
    EXPECT_EQ(content->GetChildren().size(), 1u);
}

TEST(UISliderTest, ShowsAtMostTwoDecimals) {
    // Numbers are rounded to two decimals, then zeros at the end of the fraction are dropped:
    // 1.006 gives 1.01, and 0.004 goes through 0.00 to 0. The zero of 10 stands before the point
    // and stays.
    const std::pair<float, const char*> cases[] = {
        {3, "3"}, {2.5f, "2.5"}, {1.006f, "1.01"}, {0.004f, "0"}, {10, "10"}, {-1.25f, "-1.25"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UISlider::FormatNumber(value), text) << value;
    }
}

}  // namespace
