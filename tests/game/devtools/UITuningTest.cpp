/*
 * Builds the tuning panel and works it both directly and by simulated touch. Each option is a row
 * copied from a template, and its slider passes the value to a callback, such as the one that sets
 * Config's draw speed. Save writes the values to the settings under "tunning_" plus the option's
 * id, and creating a panel or pressing load reads them back. Most tests follow one value through
 * slider, label, config and settings.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/data/Config.h"
#include "game/devtools/UITuning.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::UISlider;
using Orvo::UITuning;

/// The panel as the game builds it, on a 1080 x 1920 screen with the interface's touch
/// handling running.
class UITuningTest : public TestSupport::DataFixture {
protected:
    UITuningTest() {
        Engine::ComponentRegistry::Register<UISlider>("UISlider");
        ui.SetScreenSize(1080, 1920);
    }

    static glm::vec2 CenterOf(const Engine::Component* part) {
        glm::vec2 corners[4];
        part->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the
        // rectangle.
        return (corners[0] + corners[2]) * 0.5f;
    }
    void Tap(const Engine::Component* part) {
        Engine::Input::PressFinger(0, CenterOf(part));
        // A frame runs between press and release so that the interface sees them as two events.
        Step();
        Engine::Input::ReleaseFinger(0);
        Step();
    }
    /// Presses `from`, moves to `to` over a few frames and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Engine::Input::PressFinger(0, from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            // Four equal moves, the last exactly on the target: from 100 to 500 the finger passes
            // 200, 300 and 400.
            Engine::Input::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / 4));
            Step();
        }
        Engine::Input::ReleaseFinger(0);
        Step();
    }
    static std::string Number(UISlider* row) { return row->txtNumb->GetText(); }

    Engine::UISystem ui{runtime};
};

TEST_F(UITuningTest, FirstRunBuildsTheDrawSpeedSliderHiddenAndWithoutStoredValue) {
    // The message is logged while the panel is built, so the capture comes first.
    Engine::LogCapture log;
    UITuning* tuning = UITuning::CreatePanel();
    EXPECT_TRUE(log.Contains("Doesn't has key Draw Speed"));
    EXPECT_FALSE(tuning->TunningPanel->activeSelf());
    EXPECT_FALSE(tuning->toggleHide->IsOn());
    EXPECT_EQ(Orvo::Config::DrawSpeed(), 3.f);
    UISlider* row = tuning->FindSlider("Draw Speed");
    ASSERT_NE(row, nullptr);
    // The row must be a copy, since the template has to stay hidden and unchanged for later
    // options.
    EXPECT_NE(row, tuning->sliderTemplate.Get());
    EXPECT_EQ(row->GetGameObject()->GetParent(), tuning->content.Get());
    EXPECT_EQ(row->GetGameObject()->GetName(), "Draw Speed");
    EXPECT_EQ(row->txtName->GetText(), "Draw Speed");
    EXPECT_EQ(Number(row), "3");
    EXPECT_EQ(row->value(), 3.f);
    EXPECT_EQ(row->slider->GetMinValue(), 1.f);
    EXPECT_EQ(row->slider->GetMaxValue(), 10.f);

    // The switch opens the panel with its row, and closes it again.
    Tap(tuning->toggleHide.Get());
    EXPECT_TRUE(tuning->TunningPanel->activeSelf());
    EXPECT_TRUE(row->GetGameObject()->activeInHierarchy());
    EXPECT_FALSE(tuning->sliderTemplate->GetGameObject()->activeInHierarchy());
    Tap(tuning->toggleHide.Get());
    EXPECT_FALSE(tuning->TunningPanel->activeSelf());
}

TEST_F(UITuningTest, MovingSavingAndTheNextRun) {
    UITuning* tuning = UITuning::CreatePanel();
    UISlider* row = tuning->FindSlider("Draw Speed");
    row->slider->SetValue(5.5f);
    EXPECT_EQ(Orvo::Config::DrawSpeed(), 5.5f);
    EXPECT_EQ(Number(row), "5.5");
    Engine::LogCapture log;
    tuning->Save();
    EXPECT_EQ(settings->GetFloat("tunning_Draw Speed"), 5.5f);
    EXPECT_TRUE(log.Contains("Save Draw Speed = 5.5"));

    // Back to the default, so that a 5.5 after the new panel is built can only have come from the
    // settings.
    Orvo::Config::SetDrawSpeed(3);
    Engine::Destroy(tuning->GetGameObject());
    // Lets the destruction of the old panel take effect before a second one is made.
    Step();
    log.Clear();
    tuning = UITuning::CreatePanel();
    EXPECT_EQ(Orvo::Config::DrawSpeed(), 5.5f);
    EXPECT_EQ(Number(tuning->FindSlider("Draw Speed")), "5.5");
    EXPECT_TRUE(log.Contains("Load Draw Speed = 5.5"));
}

TEST_F(UITuningTest, ByTouchTheSliderTunesAndTheButtonsSaveAndLoad) {
    UITuning* tuning = UITuning::CreatePanel();
    // The panel starts hidden, and its controls can be touched only once it is open.
    Tap(tuning->toggleHide.Get());
    UISlider* row = tuning->FindSlider("Draw Speed");
    Engine::Slider* slider = row->slider.Get();

    // From the left end of the 1..10 track to its middle: 5.5.
    const glm::vec2 middle = CenterOf(slider);
    glm::vec2 corners[4];
    slider->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
    // Half of the track from 1 to 10 is 1 + 9 * 0.5 = 5.5.
    Drag({corners[0].x, middle.y}, middle);
    EXPECT_NEAR(Orvo::Config::DrawSpeed(), 5.5f, 1e-4f);
    EXPECT_EQ(Number(row), "5.5");

    Engine::LogCapture log;
    Tap(tuning->btnSave.Get());
    // A dragged value is only close to 5.5, so the exact comparisons below use the value the row
    // really holds.
    const float saved = row->value();
    EXPECT_EQ(settings->GetFloat("tunning_Draw Speed"), saved);
    EXPECT_TRUE(log.Contains(fmt::format("Save Draw Speed = {}", saved)));

    // Moved on, then loaded back.
    row->SetValue(9);
    EXPECT_EQ(Orvo::Config::DrawSpeed(), 9.f);
    Tap(tuning->btnLoad.Get());
    EXPECT_EQ(Orvo::Config::DrawSpeed(), saved);
    EXPECT_TRUE(log.Contains(fmt::format("Load Draw Speed = {}", saved)));
}

TEST_F(UITuningTest, AnIdIsAddedOnceAndRowsStackDownTheList) {
    UITuning* tuning = UITuning::CreatePanel();
    Engine::LogCapture log;
    // The repeated id is refused whole: its range and its null callback are dropped and no second
    // row appears.
    tuning->AddNewTunningOption("Draw Speed", 2, 0, 4, nullptr);
    EXPECT_TRUE(log.Contains("Already added this key: Draw Speed"));
    EXPECT_EQ(tuning->Keys(), std::vector<std::string>{"Draw Speed"});
    EXPECT_EQ(tuning->content->GetChildren().size(), 1u);

    float distance = -1;
    tuning->AddNewTunningOption("Fallback Distance", 1, 0, 3,
                                [&distance](float v) { distance = v; });
    // Adding an option reports its starting value at once, before anything is moved.
    EXPECT_EQ(distance, 1.f);
    EXPECT_EQ(tuning->Keys(), (std::vector<std::string>{"Draw Speed", "Fallback Distance"}));
    Tap(tuning->toggleHide.Get());
    const glm::vec2 first = CenterOf(tuning->FindSlider("Draw Speed"));
    const glm::vec2 second = CenterOf(tuning->FindSlider("Fallback Distance"));
    EXPECT_FLOAT_EQ(first.x, second.x);
    // Screen y grows upwards, so the earlier row has the larger y.
    EXPECT_GT(first.y - second.y, 100.0f);  // one row height apart, without overlap

    // Each row drives only its own value.
    Engine::Slider* slider = tuning->FindSlider("Fallback Distance")->slider.Get();
    glm::vec2 corners[4];
    slider->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
    // The finger lets go 50 pixels beyond the right end, and the value stops at the maximum of 3.
    Drag(CenterOf(slider), {corners[2].x + 50, second.y});
    EXPECT_EQ(distance, 3.f);
    EXPECT_EQ(Orvo::Config::DrawSpeed(), 3.f);
}

TEST_F(UITuningTest, ARowWhoseSliderIsAlreadyAtTheValueStillShowsAndReportsIt) {
    UITuning* tuning = UITuning::CreatePanel();
    // A copy beside the template, switched off: it has not woken, so nothing listens yet.
    UISlider* row = Engine::Instantiate(*tuning->sliderTemplate,
                                        tuning->sliderTemplate->GetGameObject()->GetParent());
    row->slider->SetMaxValue(10);
    // Puts the slider on 3 beforehand, so that setting 3 in Init is no change. The row therefore
    // has to write its label and call back by itself, not wait for the slider to announce a
    // change.
    row->slider->SetValueWithoutNotify(3);
    float reported = 0;
    row->Init("Speed", 3, 1, 10, [&reported](float v) { reported = v; });
    EXPECT_EQ(row->value(), 3.f);
    EXPECT_EQ(Number(row), "3");
    EXPECT_EQ(reported, 3.f);
}

TEST(UISliderTest, ShowsAtMostTwoDecimals) {
    // Values are rounded, not cut off, so 1.006 becomes 1.01. Trailing zeros go, and 0.004 rounds
    // down to a plain 0.
    const std::pair<float, const char*> cases[] = {
        {3, "3"}, {2.5f, "2.5"}, {1.006f, "1.01"}, {0.004f, "0"}, {10, "10"}, {-1.25f, "-1.25"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UISlider::FormatNumber(value), text) << value;
    }
}

}  // namespace
