/*
 * Checks which object a screen point hits and when a touch turns into a click. The raycast tests
 * build overlapping images and ask for the topmost object at chosen points; the click tests feed
 * finger events and count clicks. Finger events take effect as frames run, so a press or release
 * needs a Frame() after it before its result is checked. Image positions are offsets from the
 * centre (540, 960) of a 1080 x 1920 screen, one unit to a pixel.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

using Engine::Input;

using RaycastTest = UIFixture;

TEST_F(RaycastTest, TheTopmostTargetWins) {
    // Despite the names, low starts above high, with sort order 5 against 1, until high is raised
    // to 9 further down.
    Engine::Canvas* low = AddCanvas(5);
    Engine::Canvas* high = AddCanvas(1);
    Engine::Image* back = AddImage(low->GetGameObject(), {0, 0}, {400, 400}, {1, 0, 0, 1});
    Engine::Image* front = AddImage(low->GetGameObject(), {100, 0}, {200, 200}, {0, 1, 0, 1});
    Engine::Image* otherCanvas =
        AddImage(high->GetGameObject(), {-100, 0}, {200, 200}, {0, 0, 1, 1});
    Frame();

    // Later siblings lie on top; the canvas with the higher sort order lies above the other.
    EXPECT_EQ(ui.Raycast({640, 960}), front->GetGameObject());
    EXPECT_EQ(ui.Raycast({440, 960}), back->GetGameObject());
    EXPECT_EQ(ui.Raycast({800, 960}), nullptr);
    high->sortOrder = 9;
    // No frame runs between the new sort order and this query, so the raycast has to read the
    // current value. The same goes for the child added below.
    EXPECT_EQ(ui.Raycast({440, 960}), otherCanvas->GetGameObject());

    // A child draws after its parent, so it is hit first.
    Engine::Image* child = AddImage(back->GetGameObject(), {-150, -150}, {50, 50}, {1, 1, 0, 1});
    // (390, 810) is the child's centre, 540 - 150 and 960 - 150. The other canvas's image starts
    // at y 860, so it cannot take this hit.
    EXPECT_EQ(ui.Raycast({390, 810}), child->GetGameObject());
    child->raycastTarget = false;
    EXPECT_EQ(ui.Raycast({390, 810}), back->GetGameObject());
    child->raycastTarget = true;
    child->GetGameObject()->SetActive(false);
    EXPECT_EQ(ui.Raycast({390, 810}), back->GetGameObject());
}

TEST_F(RaycastTest, GroupsThatDoNotBlockLetTouchesThrough) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* under = AddImage(canvas->GetGameObject(), {0, 0}, {400, 400}, {1, 0, 0, 1});
    Engine::Image* shield = AddImage(canvas->GetGameObject(), {0, 0}, {1080, 1920}, {0, 0, 0, 0});
    Engine::Image* inside = AddImage(shield->GetGameObject(), {0, 0}, {100, 100}, {0, 1, 0, 1});
    Frame();
    // A fully transparent image still catches touches: it is how a shield blocks the screen.
    EXPECT_EQ(ui.Raycast({540, 860}), shield->GetGameObject());

    auto* group = shield->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    // The group's setting covers the shield and the image inside it, so at (540, 960) the touch
    // passes through both and reaches under.
    EXPECT_EQ(ui.Raycast({540, 860}), under->GetGameObject());
    EXPECT_EQ(ui.Raycast({540, 960}), under->GetGameObject());

    // A group below that starts afresh blocks again.
    auto* innerGroup = inside->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(ui.Raycast({540, 960}), inside->GetGameObject());
    EXPECT_TRUE(Input::IsPointerOverUI({540, 960}));
    EXPECT_FALSE(Input::IsPointerOverUI({10, 10}));
}

TEST_F(RaycastTest, MasksClipTouchesToTheirRectangle) {
    Engine::Canvas* canvas = AddCanvas();
    AddImage(canvas->GetGameObject(), {300, 0}, {100, 100}, {1, 0, 0, 1});
    Engine::Image* viewport = AddImage(canvas->GetGameObject(), {0, 0}, {200, 200}, {1, 1, 1, 1});
    viewport->GetGameObject()->AddComponent<Engine::RectMask2D>();
    Engine::Image* item = AddImage(viewport->GetGameObject(), {0, 150}, {100, 200}, {0, 1, 0, 1});
    Frame();
    // The viewport spans y 860..1060 and the item 1010..1210, so y 1030 is in both and y 1100 in
    // the item alone.
    EXPECT_EQ(ui.Raycast({540, 1030}), item->GetGameObject());
    EXPECT_EQ(ui.Raycast({540, 1100}), nullptr);  // part of the item, but outside the mask

    // Drawing inside the mask is clipped to its pixels; drawing outside it is not.
    ASSERT_EQ(list.commands.size(), 2u);
    // The viewport and its item share the second command. A clip rectangle is its lower left
    // corner followed by its size, and all zeros stands for no clipping.
    EXPECT_EQ(list.commands.back().clipRect, glm::vec4(440, 860, 200, 200));
    EXPECT_EQ(list.commands.front().clipRect, glm::vec4(0.0f));
}

using ClickTest = UIFixture;

TEST_F(ClickTest, ClicksWhenPressAndReleaseAreOnTheSameButton) {
    Engine::Canvas* canvas = AddCanvas();
    int a = 0, b = 0;
    AddButton(canvas->GetGameObject(), {-200, 0}, {200, 200}, {1, 0, 0, 1}, &a);
    AddButton(canvas->GetGameObject(), {200, 0}, {200, 200}, {0, 1, 0, 1}, &b);
    Frame();

    Tap({340, 960});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    Drag({340, 960}, {740, 960}, 3);  // from A onto B
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    Drag({340, 960}, {20, 20}, 2, false);  // off A and back again before letting go
    // (330, 950) is not the pressed point but still on A, which spans x 240..440, so the release
    // counts.
    Input::MoveFinger(0, {330, 950});
    Frame();
    Input::ReleaseFinger(0);
    Frame();
    EXPECT_EQ(a, 2);

    // A press and release fed between two frames still make a tap: the touch begins in one
    // frame and ends in the next.
    Input::PressFinger(0, {740, 960});
    Input::ReleaseFinger(0);
    Frame();
    Frame();
    EXPECT_EQ(b, 1);

    // A canceled touch never clicks.
    Input::PressFinger(0, {740, 960});
    Frame();
    Input::ReleaseFinger(0, true);
    Frame();
    EXPECT_EQ(b, 1);
}

TEST_F(ClickTest, NonInteractableControlsIgnoreTapsButStillBlockThem) {
    Engine::Canvas* canvas = AddCanvas();
    int under = 0, over = 0;
    AddButton(canvas->GetGameObject(), {0, 0}, {400, 400}, {1, 0, 0, 1}, &under);
    Engine::Button* button =
        AddButton(canvas->GetGameObject(), {0, 0}, {200, 200}, {0, 1, 0, 1}, &over);
    Frame();

    button->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(over, 0);
    // The disabled button takes the touch, so the larger button below it gets no click either.
    EXPECT_EQ(under, 0);
    EXPECT_EQ(button->GetComponent<Engine::Image>()->GetTint(), button->disabledColor);

    button->interactable = true;
    auto* group = canvas->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(over, 0);
    // The button's own flag is true here; the group on the canvas above is what turns it off.
    EXPECT_FALSE(button->IsInteractable());

    group->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
}

TEST_F(ClickTest, APressedButtonIsTintedAndDrawnSmaller) {
    Engine::Canvas* canvas = AddCanvas();
    int clicks = 0;
    Engine::Button* button =
        AddButton(canvas->GetGameObject(), {0, 0}, {200, 100}, {0.5f, 0.5f, 1, 1}, &clicks);
    Engine::Image* label =
        AddImage(button->GetGameObject(), {0, 0}, {100, 50}, {0.2f, 0.9f, 0.2f, 1});
    Frame();
    const Box normal = Find({0.5f, 0.5f, 1});

    Input::PressFinger(0, {540, 960});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    const Engine::Color tint = button->pressedColor;
    // The tint multiplies the image colour per channel, and red and green start at 0.5, blue at 1.
    // Looking up this product finds the button only if the tint was applied.
    const Box pressed = Find({0.5f * tint.r, 0.5f * tint.g, tint.b});
    ASSERT_EQ(pressed.count, 4u);
    EXPECT_NEAR(pressed.max.x - pressed.min.x, (normal.max.x - normal.min.x) * button->pressedScale,
                0.01f);
    // The label is found by its own unchanged colour, so the scale reaches children while the tint
    // does not.
    EXPECT_NEAR(Find(label->color).max.x - Find(label->color).min.x, 100 * button->pressedScale,
                0.01f);

    Input::ReleaseFinger(0);
    Frame();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Find({0.5f, 0.5f, 1}).count, 4u);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, TwoFingersPressTwoButtons) {
    Engine::Canvas* canvas = AddCanvas();
    int a = 0, b = 0;
    AddButton(canvas->GetGameObject(), {-200, 0}, {200, 200}, {1, 0, 0, 1}, &a);
    AddButton(canvas->GetGameObject(), {200, 0}, {200, 200}, {0, 1, 0, 1}, &b);
    Input::PressFinger(0, {340, 960});
    Input::PressFinger(1, {740, 960});
    Frame();
    Input::ReleaseFinger(1);
    Frame();
    // Each finger keeps its own press: lifting finger 1 clicks B while finger 0 still holds A.
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    Input::ReleaseFinger(0);
    Frame();
    EXPECT_EQ(a, 1);
}

TEST_F(ClickTest, AListenerMayDestroyItsOwnButton) {
    Engine::Canvas* canvas = AddCanvas();
    int clicks = 0;
    Engine::Button* button =
        AddButton(canvas->GetGameObject(), {0, 0}, {200, 200}, {1, 0, 0, 1}, &clicks);
    Engine::GameObject* go = button->GetGameObject();
    // The listener destroys the object while its button is still reporting the click. From then on
    // neither go nor button may be used, so the rest of the test looks at the click count and the
    // raycast.
    button->onClick.AddListener([this, go] { runtime.Destroy(go); });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace UITest
