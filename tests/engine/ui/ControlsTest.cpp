/*
 * Tests a toggle and a drop-down by tapping screen points and comparing the control's state, the
 * values its listener collected and the geometry drawn. Expected positions follow from a 1080 x
 * 1920 screen where one canvas unit is one pixel and (540, 960) is the centre. The toggle test
 * builds its own hierarchy, while the drop-down tests share one that the fixture's constructor
 * builds and lays out, so they start from the same three options and an empty record of changes.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

using ToggleTest = UIFixture;

TEST_F(ToggleTest, ATapFlipsItAndShowsTheCheckMarkOnlyWhenOn) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* box =
        AddImage(canvas->GetGameObject(), {0, 0}, {100, 100}, {0.9f, 0.9f, 0.9f, 1});
    Engine::Image* check = AddImage(box->GetGameObject(), {0, 0}, {60, 60}, {0.1f, 0.7f, 0.1f, 1});
    auto* toggle = box->GetGameObject()->AddComponent<Engine::Toggle>();
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_TRUE(toggle->IsOn());
    // Four vertices are one quad, so the count tells whether the check mark was drawn in the last
    // frame.
    EXPECT_EQ(Find(check->color).count, 4u);

    Tap({540, 960});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(Find(check->color).count, 0u);
    EXPECT_EQ(ui.Raycast({540, 960}),
              check->GetGameObject());  // hidden, yet still part of the control

    Tap({540, 960});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // The silent setter has already turned the toggle off, so SetIsOn(false) finds nothing to
    // change and the record stays at two entries.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(changes.size(), 2u);
    Frame();
    EXPECT_EQ(Find(check->color).count, 0u);

    toggle->interactable = false;
    Tap({540, 960});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes.size(), 2u);
}

/// A drop-down 400 x 80 in the middle of a 1:1 screen (y 920..1000) with a caption.
class DropdownTest : public UIFixture {
protected:
    DropdownTest() {
        Engine::Canvas* canvas = AddCanvas();
        Engine::Image* face =
            AddImage(canvas->GetGameObject(), {0, 0}, {400, 80}, {0.8f, 0.8f, 0.8f, 1});
        Engine::RectTransform* captionRect =
            Engine::RectTransform::CreateChild(face->GetGameObject(), "Caption");
        captionRect->Stretch();
        caption = captionRect->GetGameObject()->AddComponent<Engine::Text>();
        dropdown = face->GetGameObject()->AddComponent<Engine::Dropdown>();
        dropdown->captionText = caption;
        dropdown->itemHeight = 80;
        dropdown->AddOptions({"1. Star", "2. Heart", "3. Moon"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        Frame();
    }

    Engine::Dropdown* dropdown = nullptr;
    Engine::Text* caption = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ChoosingAnOptionSelectsItAndClosesTheList) {
    EXPECT_EQ(caption->GetText(), "1. Star");
    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The items hang below the control, 80 units each: the third spans y 680..760.
    Tap({540, 720});
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(caption->GetText(), "3. Moon");
    EXPECT_FALSE(dropdown->IsExpanded());
    Frame();
    // The control's parent is the canvas, whose one remaining child is the control itself.
    EXPECT_EQ(dropdown->GetGameObject()->GetParent()->GetChildren().size(),
              1u);  // the list is gone

    // Tapping outside the list closes it without a change.
    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({100, 1800});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes.size(), 1u);

    // The same option again is no change.
    Tap({540, 960});
    Tap({540, 720});
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropdownTest, ValuesAreClampedAndNotifiedOnlyWhenTheyChange) {
    // With three options the last index is 2, so 7 becomes 2 and is reported once. Setting 2 again
    // and the silent 0 add nothing, although the caption still follows the 0.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->GetValue(), 2);
    dropdown->SetValue(2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(caption->GetText(), "1. Star");
    dropdown->ClearOptions();
    EXPECT_EQ(caption->GetText(), "");
    Tap({540, 960});
    EXPECT_FALSE(dropdown->IsExpanded());  // nothing to choose from
}

TEST_F(DropdownTest, ALongListScrollsInsideItsMaximumHeight) {
    std::vector<std::string> levels;
    for (int i = 1; i <= 40; ++i) {
        levels.push_back(std::to_string(i) + ". Level");
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(levels);
    // Index 20 is the option labelled "21. Level", as indices start at 0 and labels at 1. Its row
    // begins 1600 units down a list of 3200.
    dropdown->SetValueWithoutNotify(20);
    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    auto* scroll = dropdown->GetList()->GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    glm::vec2 corners[4];
    scroll->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
    // Corner 0 is the bottom left and corner 1 the top left, so their difference in y is the
    // view's height.
    EXPECT_NEAR(corners[1].y - corners[0].y, dropdown->maxListHeight, 0.01f);
    // It opens scrolled to the selected option, which sits in view under its label.
    const float y = (corners[0].y + corners[1].y) * 0.5f;
    // The tap lands halfway up the view; a different row there would change the value from 20.
    Tap({540, y});
    EXPECT_EQ(dropdown->GetValue(), 20);
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace UITest
