/*
 * Drives a slider from code and from simulated touches and checks its value, its notifications and
 * where its parts are drawn. A helper builds the track, fill and handle under a canvas, and the
 * tests then set values or move a finger and step frames. Results are read from the slider itself,
 * from a list of recorded notifications, or from the draw list, where parts are found by colour. A
 * new draw list exists only after a frame has been stepped, so position checks come after one. The
 * last tests put the slider inside a scroll view and load it from prefab text.
 */
#include <cmath>
#include <limits>

#include "engine/core/Prefab.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

using Engine::Input;
using Engine::Slider;
using Engine::SliderDirection;

// Find matches on red, green and blue alone, so these colours must differ from each other in more
// than alpha.
const Engine::Color TRACK{0.3f, 0.3f, 0.3f, 1};
const Engine::Color FILL{0.2f, 0.6f, 1.0f, 1};
const Engine::Color HANDLE{1.0f, 0.9f, 0.1f, 1};
const Engine::Color SCROLL_BACK{0.9f, 0.9f, 0.9f, 1};

class SliderTest : public UIFixture {
protected:
    /// A slider of `size` at `position` in `parent`: a track image, a fill over a stretched fill
    /// area and a 40-unit handle over a stretched slide area, as a designer lays one out.
    Slider* AddSlider(Engine::GameObject* parent, glm::vec2 position, glm::vec2 size,
                      SliderDirection direction = SliderDirection::LeftToRight) {
        Engine::Image* track = AddImage(parent, position, size, TRACK);
        Engine::GameObject* go = track->GetGameObject();
        // The object stays inactive until both rectangles and the direction are assigned below, so
        // the slider does not go live half wired.
        go->SetActive(false);
        Engine::RectTransform* fillArea = Engine::RectTransform::CreateChild(go, "Fill Area");
        fillArea->Stretch();
        Engine::RectTransform* fill = AddImage(fillArea->GetGameObject(), {0, 0}, {0, 0}, FILL)
                                          ->GetComponent<Engine::RectTransform>();
        fill->Stretch();
        Engine::RectTransform* slideArea = Engine::RectTransform::CreateChild(go, "Slide Area");
        slideArea->Stretch();
        Engine::RectTransform* handle = AddImage(slideArea->GetGameObject(), {0, 0}, {0, 0}, HANDLE)
                                            ->GetComponent<Engine::RectTransform>();
        handle->Stretch();
        // The handle is 40 units long along the direction of travel and adds nothing across it, so
        // there it keeps the full thickness of the slide area.
        const bool horizontal =
            direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
        handle->sizeDelta = horizontal ? glm::vec2(40, 0) : glm::vec2(0, 40);
        auto* slider = go->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->direction = direction;
        go->SetActive(true);
        return slider;
    }
    // Only changes made after this call are recorded, so tests set up the range first. Calling it
    // twice would record each change twice.
    void Record(Slider* slider) {
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }

    // Notified values in the order they arrived. Each test gets a new fixture, so the list starts
    // empty.
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedToTheRange) {
    Slider* slider = AddSlider(AddCanvas()->GetGameObject(), {0, 0}, {400, 40});
    slider->SetMinValue(1);
    slider->SetMaxValue(10);
    // The range is 1..10. NaN comes right after the case that ends at 10, so reading 1 shows that
    // it was turned into the minimum and not just ignored.
    const struct {
        bool whole;
        float input;
        float expected;
    } cases[] = {
        {false, 5.5f, 5.5f}, {false, -3, 1},
        {false, 12, 10},     {false, std::numeric_limits<float>::quiet_NaN(), 1},
        {true, 5.5f, 6},     {true, 5.4f, 5},
        {true, 9.7f, 10},
    };
    // One slider serves all cases, so each starts from the value the previous one left. The
    // rounding mode is set before the value because it decides how the input is stored.
    for (const auto& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_EQ(slider->GetValue(), c.expected) << c.input << (c.whole ? " whole" : "");
    }
}

TEST_F(SliderTest, EveryChangeNotifiesOnceAndOnlyChangesDo) {
    Slider* slider = AddSlider(AddCanvas()->GetGameObject(), {0, 0}, {400, 40});
    slider->SetMaxValue(10);
    Record(slider);
    slider->SetValue(5);
    slider->SetValue(5);
    slider->SetValueWithoutNotify(7);
    // Only the first SetValue(5) counts: the second changes nothing, and 7 is set silently. The
    // braces make a list holding the single value 5, not five elements.
    EXPECT_EQ(changes, std::vector<float>{5});
    slider->SetMaxValue(6);  // pulls 7 back to 6
    slider->SetMinValue(2);  // 6 is still inside
    // The value is already the whole number 6, so switching rounding on must not notify.
    slider->SetWholeNumbers(true);
    slider->SetValue(2.4f);
    // Halfway through 2..6 is 2 + 0.5 * 4 = 4, which is whole already and so survives the
    // rounding.
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(changes, (std::vector<float>{5, 6, 2, 4}));
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.5f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEveryDirection) {
    // A 400 x 400 slider in the middle of the screen spans x 340..740 and y 760..1160; at a
    // quarter of the range the fill covers the first hundred units from the start side.
    const struct {
        SliderDirection direction;
        int axis;
        // The handle is centred on the moving end of the fill: the high end when the value grows
        // to the right or up, the low end otherwise. Right to left, a quarter of 400 gives a fill
        // of 640..740 and a handle centred at 640.
        float fillLow, fillHigh, handleCenter;
    } cases[] = {
        {SliderDirection::LeftToRight, 0, 340, 440, 440},
        {SliderDirection::RightToLeft, 0, 640, 740, 640},
        {SliderDirection::BottomToTop, 1, 760, 860, 860},
        {SliderDirection::TopToBottom, 1, 1060, 1160, 1060},
    };
    Engine::Canvas* canvas = AddCanvas();
    for (const auto& c : cases) {
        Slider* slider = AddSlider(canvas->GetGameObject(), {0, 0}, {400, 400}, c.direction);
        slider->SetValue(0.25f);
        Frame();
        const Box fill = Find(FILL);
        const Box handle = Find(HANDLE);
        // Axis 0 is x and 1 is y, so this picks the one across the slider, where the fill must
        // keep its full 400 units whatever the value.
        const int other = 1 - c.axis;
        EXPECT_NEAR(fill.min[c.axis], c.fillLow, 0.01f) << static_cast<int>(c.direction);
        EXPECT_NEAR(fill.max[c.axis], c.fillHigh, 0.01f) << static_cast<int>(c.direction);
        EXPECT_NEAR(fill.max[other] - fill.min[other], 400, 0.01f);
        EXPECT_NEAR((handle.min[c.axis] + handle.max[c.axis]) * 0.5f, c.handleCenter, 0.01f)
            << static_cast<int>(c.direction);
        EXPECT_NEAR(handle.max[c.axis] - handle.min[c.axis], 40, 0.01f);
        // Find joins all vertices of a colour into one box, so this slider has to be gone from the
        // draw list before the next one is measured.
        Engine::Destroy(slider->GetGameObject());
        Frame();
    }
}

TEST_F(SliderTest, ATouchMovesTheValueAlongTheTrack) {
    // Track x 340..740 at y 940..980; values 0..100.
    Slider* slider = AddSlider(AddCanvas()->GetGameObject(), {0, 0}, {400, 40});
    slider->SetMaxValue(100);
    Record(slider);

    // Pressed on the track the value jumps under the finger, and follows it off the slider.
    Input::PressFinger(0, {640, 960});
    Frame();
    // (640 - 340) / 400 = 0.75 of the range 0..100.
    EXPECT_FLOAT_EQ(slider->GetValue(), 75);
    Input::MoveFinger(0, {440, 1300});
    Frame();
    // The finger is now far above the track, yet only its x counts: (440 - 340) / 400 gives 25.
    EXPECT_FLOAT_EQ(slider->GetValue(), 25);
    Input::MoveFinger(0, {1000, 960});
    Frame();
    Input::ReleaseFinger(0);
    Frame();
    // x 1000 lies beyond the track's end at 740, so the value stops at the maximum.
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(changes, (std::vector<float>{75, 25, 100}));
    EXPECT_FALSE(slider->IsPressed());

    // Grabbed off-centre on the handle (x 720..760) it does not jump, and moves with the finger.
    Input::PressFinger(0, {730, 960});
    Frame();
    // The handle's centre is at 740, so the finger holds it 10 units to the left. Without keeping
    // that offset the value would drop to (730 - 340) / 400, or 97.5.
    EXPECT_EQ(slider->GetValue(), 100);
    Input::MoveFinger(0, {630, 960});
    Frame();
    // With the 10-unit offset kept, a finger at 630 puts the handle's centre at 640, which is 75
    // again.
    EXPECT_NEAR(slider->GetValue(), 75, 1e-3f);
    Input::ReleaseFinger(0);
    Frame();

    // A slider that is not interactable ignores touches.
    slider->interactable = false;
    // On a live slider this drag would end at x 500, a value of 40.
    Drag({400, 960}, {500, 960}, 3);
    EXPECT_NEAR(slider->GetValue(), 75, 1e-3f);
}

TEST_F(SliderTest, InsideAScrollViewTheSliderKeepsTheDrag) {
    // A vertical scroll view 600 x 600 in the middle; its content is twice as tall, and holds
    // a slider at its top (x 340..740).
    Engine::Image* view = AddImage(AddCanvas()->GetGameObject(), {0, 0}, {600, 600}, SCROLL_BACK);
    view->GetGameObject()->AddComponent<Engine::RectMask2D>();
    Engine::RectTransform* content =
        Engine::RectTransform::CreateChild(view->GetGameObject(), "Content");
    // The content hangs from the view's top edge: as wide as the view, 1200 tall, with its pivot
    // at the top. An anchored position of zero therefore means scrolled to the top, and a positive
    // y means scrolled down.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1200};
    auto* scroll = view->GetGameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content rests exactly where the drag leaves it, which the check for 150
    // below needs.
    scroll->inertia = false;
    Slider* slider = AddSlider(content->GetGameObject(), {0, 0}, {400, 40});
    // The view spans y 660..1260, so 100 below its top edge puts the slider's centre at y 1160.
    slider->GetComponent<Engine::RectTransform>()->Place({0.5f, 1}, {0, -100}, {400, 40});
    Frame();
    const glm::vec2 onSlider{440, 1160};

    // Diagonally well past the drag threshold: the value moves, the content does not.
    Drag(onSlider, onSlider + glm::vec2(200, -150), 5);
    // The drag ends at x 640, and (640 - 340) / 400 = 0.75 in the default range of 0..1.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    EXPECT_EQ(content->anchoredPosition, glm::vec2(0, 0));

    // The same drag from the view's background scrolls.
    Drag(onSlider + glm::vec2(0, -200), onSlider + glm::vec2(200, -50), 5);
    // This drag starts 200 units below the slider and climbs from y 960 to 1110. The content
    // follows by the full 150, well within its scroll range of 1200 - 600 = 600.
    EXPECT_NEAR(content->anchoredPosition.y, 150, 0.01f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
}

TEST_F(SliderTest, LoadsFromAPrefabAndCopiesDriveTheirOwnParts) {
    // The value 20 lies outside 0..10 on purpose, to show that loaded values are clamped as well.
    // Both references name children of the prefab's own root.
    constexpr const char* PREFAB = R"({
      "name": "Volume",
      "components": [
        {"type": "RectTransform", "sizeDelta": [400, 40]},
        {"type": "Image"},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 20,
         "direction": 0, "fillRect": {"ref": "Fill"}, "handleRect": {"ref": "Handle"}}
      ],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Handle", "components": [{"type": "RectTransform"}, {"type": "Image"}]}
      ]
    })";
    auto prefab = Engine::Prefab::FromText(PREFAB, "Prefabs/Volume");
    ASSERT_NE(prefab, nullptr);
    Engine::Canvas* canvas = AddCanvas();
    Engine::GameObject* first = Engine::Instantiate(*prefab->Root(), canvas->GetGameObject());
    Engine::GameObject* second = Engine::Instantiate(*prefab->Root(), canvas->GetGameObject());
    auto* a = first->GetComponent<Slider>();
    auto* b = second->GetComponent<Slider>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetValue(), 10);  // clamped when it woke
    EXPECT_TRUE(a->GetWholeNumbers());
    // Each copy must point at its own children. A reference still aimed at the prefab or at the
    // other copy would move the wrong fill.
    EXPECT_EQ(b->fillRect.Get(), second->Find("Fill")->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(b->handleRect.Get(), second->Find("Handle")->GetComponent<Engine::RectTransform>());

    b->SetValue(2.2f);
    EXPECT_EQ(b->GetValue(), 2);
    // The stored value is 2, not 2.2, so the anchors sit at 2 / 10. The first copy still holds 10
    // and its fill stays at full width.
    EXPECT_FLOAT_EQ(b->fillRect->anchorMax.x, 0.2f);
    EXPECT_FLOAT_EQ(b->handleRect->anchorMin.x, 0.2f);
    EXPECT_FLOAT_EQ(a->fillRect->anchorMax.x, 1.0f);
}

}  // namespace
}  // namespace UITest
