/*
 * Checks where rectangles end up on screen for given anchors, pivots, offsets, sizes and screen
 * shapes. A test sets the fixture's width and height if it needs another screen, builds the
 * hierarchy, runs Frame() and finds the drawn rectangle by its colour. The canvas stays 1080 units
 * wide, so expected pixels are canvas units times width / 1080. Some tests also ask
 * GetScreenCorners(), which has to agree with what was drawn.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

using Engine::Color;

// A rectangle's layout inputs in canvas units and its expected corners in pixels. On the 1440 x
// 3120 screen the scale is 4/3 and the canvas is 1080 x 2340, so an offset of (-20, -30) from the
// top right gives (1060, 2310) units, or (1413.33, 3080) pixels.
struct LayoutCase {
    const char* name;
    glm::ivec2 screen;
    // With anchors apart, size is added to the distance between them: the stretched case is 1080 -
    // 40 = 1040 units wide, and its centre at 540 - 10 = 530 gives x 10..1050.
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 expectedMin, expectedMax;  // screen pixels
};

// Canvas units: 1080 wide, so 1080x1920 is 1:1, 540x960 halves everything, and a landscape
// 1920x1080 screen is a canvas 1080 x 607.5 scaled by 16/9.
const LayoutCase LAYOUT_CASES[] = {
    {"centred, 1:1",
     {1080, 1920},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {440, 910},
     {640, 1010}},
    {"centred, half scale",
     {540, 960},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {220, 455},
     {320, 505}},
    {"top-right corner, pivot at its own top-right",
     {1080, 1920},
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -30},
     {100, 50},
     {960, 1840},
     {1060, 1890}},
    {"top-right corner on a tall phone",
     {1440, 3120},
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -30},
     {100, 50},
     {1280, 3013.3333f},
     {1413.3333f, 3080}},
    {"bottom-left, pivot bottom-left",
     {1080, 2340},
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {50, 60},
     {10, 20},
     {60, 80}},
    {"stretched with insets",
     {1080, 2340},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-40, -60},
     {10, 20},
     {1050, 2300}},
    {"bottom half, landscape",
     {1920, 1080},
     {0, 0},
     {1, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {0, 0},
     {1920, 540}},
    {"pivot offset moves the anchored point",
     {1080, 1920},
     {0.5f, 0},
     {0.5f, 0},
     {0, 0},
     {0, 100},
     {300, 200},
     {540, 100},
     {840, 300}},
};

class LayoutTest : public UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheRectangleOnScreen) {
    const LayoutCase& c = GetParam();
    // The screen size has to be in place before the layout, as the canvas scale is derived from
    // it.
    width = c.screen.x;
    height = c.screen.y;
    Engine::Canvas* canvas = AddCanvas();
    Engine::RectTransform* rt = Engine::RectTransform::CreateChild(canvas->GetGameObject(), "Box");
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    rt->GetGameObject()->AddComponent<Engine::Image>()->color = {0.2f, 0.4f, 0.6f, 1};
    Frame();

    const Box drawn = Find({0.2f, 0.4f, 0.6f});
    ASSERT_EQ(drawn.count, 4u);
    EXPECT_NEAR(drawn.min.x, c.expectedMin.x, 0.01f);
    EXPECT_NEAR(drawn.min.y, c.expectedMin.y, 0.01f);
    EXPECT_NEAR(drawn.max.x, c.expectedMax.x, 0.01f);
    EXPECT_NEAR(drawn.max.y, c.expectedMax.y, 0.01f);

    // The query path lays out on demand and agrees with the drawing pass.
    glm::vec2 corners[4];
    // Corner 0 is the lower left and corner 2 the upper right.
    rt->GetScreenCorners(corners);
    EXPECT_NEAR(corners[0].x, c.expectedMin.x, 0.01f);
    EXPECT_NEAR(corners[0].y, c.expectedMin.y, 0.01f);
    EXPECT_NEAR(corners[2].x, c.expectedMax.x, 0.01f);
    EXPECT_NEAR(corners[2].y, c.expectedMax.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, LayoutTest, ::testing::ValuesIn(LAYOUT_CASES),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "centred, 1:1" becomes "centred__1_1". Case names must still differ
                             // after this.
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // values, which a plain char can have.
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return n;
                         });

using LayoutHierarchyTest = UIFixture;

TEST_F(LayoutHierarchyTest, ChildRectanglesFollowTheirParentsRectangle) {
    width = 540;
    height = 1170;  // canvas 1080 x 2340 at half scale
    Engine::Canvas* canvas = AddCanvas();
    Engine::RectTransform* panel =
        Engine::RectTransform::CreateChild(canvas->GetGameObject(), "Panel");
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 0.5f};
    panel->sizeDelta = {-80, 0};  // 1000 x 1170 units, centred
    Engine::RectTransform* child =
        Engine::RectTransform::CreateChild(panel->GetGameObject(), "Corner");
    // Anchors and pivot all sit at the top left, so the child hangs from the panel's corner at
    // (40, 1170) units and spans x 40..140 and y 1070..1170. Half scale turns that into 20..70 and
    // 535..585 pixels.
    child->anchorMin = child->anchorMax = {0, 1};
    child->pivot = {0, 1};
    child->sizeDelta = {100, 100};
    child->GetGameObject()->AddComponent<Engine::Image>()->color = {0.1f, 0.3f, 0.5f, 1};
    Frame();

    // Top-left of a panel spanning x 40..1040 and y 0..1170 units.
    const Box drawn = Find({0.1f, 0.3f, 0.5f});
    EXPECT_NEAR(drawn.min.x, 20.0f, 0.01f);
    EXPECT_NEAR(drawn.max.x, 70.0f, 0.01f);
    EXPECT_NEAR(drawn.max.y, 585.0f, 0.01f);
    EXPECT_NEAR(drawn.min.y, 535.0f, 0.01f);

    // Growing the parent moves the anchored child with it on the next frame.
    panel->anchorMax = {1, 1};
    Frame();
    // The panel now reaches the canvas top at 2340 units, which is 1170 pixels.
    EXPECT_NEAR(Find({0.1f, 0.3f, 0.5f}).max.y, 1170.0f, 0.01f);
}

TEST_F(LayoutHierarchyTest, ACanvasAddedAloneStillLaysOutItsChildren) {
    Engine::GameObject* root = runtime.CreateObject("Bare canvas");
    root->AddComponent<Engine::Canvas>();
    Engine::Image* image = AddImage(root, {0, 0}, {100, 100}, {0.6f, 0.6f, 0.1f, 1});
    image->GetComponent<Engine::RectTransform>()->anchorMin = {1, 1};
    image->GetComponent<Engine::RectTransform>()->anchorMax = {1, 1};
    glm::vec2 corners[4];
    // No frame has run yet, so the query itself has to lay out the canvas.
    image->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
    EXPECT_EQ(corners[2], glm::vec2(1130, 1970));  // centred on the canvas's top-right corner
    Frame();
    EXPECT_EQ(Find({0.6f, 0.6f, 0.1f}).max, glm::vec2(1130, 1970));
}

TEST_F(LayoutHierarchyTest, TransformScaleAndRotationApplyAroundThePivot) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* image =
        AddImage(canvas->GetGameObject(), {100, 0}, {200, 100}, {0.7f, 0.2f, 0.1f, 1});
    Engine::Transform* t = image->GetTransform();
    t->localScale = {0.5f, 0.5f, 1};
    Frame();
    Box drawn = Find({0.7f, 0.2f, 0.1f});
    EXPECT_NEAR(drawn.min.x, 590.0f, 0.01f);  // centred on 640, 960 at half size
    EXPECT_NEAR(drawn.max.x, 690.0f, 0.01f);
    EXPECT_NEAR(drawn.min.y, 935.0f, 0.01f);

    // The scale is reset so that only the rotation acts: a quarter turn swaps the 200 x 100
    // extents while the centre stays at x 640.
    t->localScale = {1, 1, 1};
    t->SetLocalEulerAngles({0, 0, 90});
    Frame();
    drawn = Find({0.7f, 0.2f, 0.1f});
    EXPECT_NEAR(drawn.max.x - drawn.min.x, 100.0f, 0.01f);
    EXPECT_NEAR(drawn.max.y - drawn.min.y, 200.0f, 0.01f);
    EXPECT_NEAR((drawn.min.x + drawn.max.x) * 0.5f, 640.0f, 0.01f);
}

TEST_F(LayoutHierarchyTest, MovingTheLocalPositionByHandMovesTheAnchoredPosition) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* image =
        AddImage(canvas->GetGameObject(), {0, 0}, {100, 100}, {0.3f, 0.3f, 0.9f, 1});
    Frame();
    // The layout has to take this as a change of anchoredPosition; writing the old anchored
    // position back would undo the move.
    image->GetTransform()->localPosition.y += 150;  // as a position tween would
    Frame();
    auto* rt = image->GetComponent<Engine::RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.y, 150.0f, 1e-4f);
    EXPECT_NEAR(Find({0.3f, 0.3f, 0.9f}).min.y, 960.0f + 150.0f - 50.0f, 0.01f);
    // A further frame shows that the offset is neither lost nor added a second time.
    Frame();  // and it stays there
    EXPECT_NEAR(rt->anchoredPosition.y, 150.0f, 1e-4f);
}

TEST_F(LayoutHierarchyTest, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* hidden =
        AddImage(canvas->GetGameObject(), {0, 0}, {100, 100}, {0.9f, 0.1f, 0.1f, 1});
    Engine::Image* off =
        AddImage(canvas->GetGameObject(), {0, 0}, {100, 100}, {0.1f, 0.9f, 0.1f, 1});
    // This child of the hidden object is active itself, so its absence shows that inactivity
    // passes down.
    AddImage(hidden->GetGameObject(), {0, 0}, {50, 50}, {0.1f, 0.1f, 0.9f, 1});
    hidden->GetGameObject()->SetActive(false);
    off->SetEnabled(false);
    Frame();
    EXPECT_EQ(Find({0.9f, 0.1f, 0.1f}).count, 0u);
    EXPECT_EQ(Find({0.1f, 0.9f, 0.1f}).count, 0u);
    EXPECT_EQ(Find({0.1f, 0.1f, 0.9f}).count, 0u);
    // The images are switched back on while the canvas goes off, so the empty list is the canvas's
    // doing.
    canvas->SetEnabled(false);
    hidden->GetGameObject()->SetActive(true);
    off->SetEnabled(true);
    Frame();
    EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
}  // namespace UITest
