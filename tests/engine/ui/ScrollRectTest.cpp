#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

using Engine::Input;

/// A 400 x 400 viewport in the middle of a 1:1 screen (x 340..740, y 760..1160) over a
/// content 1000 units tall whose top starts at the viewport's top.
class ScrollRectTest : public UIFixture {
protected:
    ScrollRectTest() {
        Engine::Canvas* canvas = AddCanvas();
        Engine::Image* view = AddImage(canvas->GetGameObject(), {0, 0}, {400, 400}, {1, 1, 1, 1});
        view->GetGameObject()->AddComponent<Engine::RectMask2D>();
        content = Engine::RectTransform::CreateChild(view->GetGameObject(), "Content");
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll = view->GetGameObject()->AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](glm::vec2 p) { changes.push_back(p); });
        Frame();
    }

    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    std::vector<glm::vec2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsOntoTheHiddenLength) {
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 1.0f, 1e-5f);  // top shown
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);  // bottom shown
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(content->anchoredPosition.y, 450.0f, 1e-3f);
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.25f, 1e-5f);
    EXPECT_EQ(content->anchoredPosition.x, 0.0f);
    Frame();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);
    Frame();
    EXPECT_EQ(changes.size(), 1u);  // nothing moved, nothing reported
}

TEST_F(ScrollRectTest, ADragMovesTheContentWithTheFingerAndCancelsTheTap) {
    int clicks = 0;
    Engine::Button* item =
        AddButton(content->GetGameObject(), {0, 0}, {400, 100}, {0, 1, 0, 1}, &clicks);
    item->GetComponent<Engine::RectTransform>()->Place({0.5f, 1}, {0, -50}, {400, 100});
    scroll->inertia = false;
    Frame();
    // A move below the drag threshold is still a tap.
    Drag({540, 1100}, {540, 1105}, 1);
    EXPECT_EQ(clicks, 1);
    Drag({540, 1100}, {540, 1300}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->IsPressed());
    EXPECT_NEAR(content->anchoredPosition.y, 200.0f, 1e-3f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 1.0f - 200.0f / 600.0f, 1e-4f);
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_LT(changes[i].y, changes[i - 1].y);
    }
    // Without inertia the content stops where the finger left it.
    Frames(10);
    EXPECT_NEAR(content->anchoredPosition.y, 200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaDeceleratesByTheRatePerSecond) {
    content->sizeDelta = {0, 100000};
    content->anchoredPosition = {0, 5000};
    Frame();
    scroll->SetVelocity({0, 1000});
    const float start = content->anchoredPosition.y;
    float last = start;
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_GT(content->anchoredPosition.y, last);
        last = content->anchoredPosition.y;
    }
    // After one second the speed is decelerationRate of what it was; the distance is close to
    // the integral of v0 * rate^t over that second, v0 (rate - 1) / ln(rate).
    EXPECT_NEAR(scroll->GetVelocity().y, 1000.0f * scroll->decelerationRate, 2.0f);
    EXPECT_NEAR(last - start, 1000.0f * (0.135f - 1.0f) / std::log(0.135f), 10.0f);

    // A finger on the view stops the fling at once.
    Input::PressFinger(0, {540, 960});
    Frame();
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0.0f));
    const float held = content->anchoredPosition.y;
    Frames(3);
    EXPECT_EQ(content->anchoredPosition.y, held);
}

TEST_F(ScrollRectTest, AFlingKeepsGoingAfterTheFingerLifts) {
    content->sizeDelta = {0, 100000};
    Frame();
    Drag({540, 800}, {540, 1100}, 3);  // 100 units a frame: 6000 per second
    const float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->GetVelocity().y, 2000.0f);
    Frames(30);
    EXPECT_GT(content->anchoredPosition.y, released + 500.0f);
}

TEST_F(ScrollRectTest, ElasticEdgesResistAndSpringBack) {
    Drag({540, 900}, {540, 600}, 6,
         false);  // pulls the top of the content 300 below the view's top
    // Pulled 300 past the edge of a 400-unit view, it gives (1 - 1 / (1 + 300 * 0.55 / 400)) * 400.
    const float rubber = (1 - 1 / (1 + 300 * 0.55f / 400)) * 400;
    EXPECT_NEAR(content->anchoredPosition.y, -rubber, 0.01f);
    Input::ReleaseFinger(0);
    Frame();
    float last = content->anchoredPosition.y;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float y = content->anchoredPosition.y;
        EXPECT_GE(y, last);  // straight back, no overshoot
        EXPECT_LE(y, 0.0f);
        last = y;
    }
    EXPECT_NEAR(last, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
    scroll->movementType = Engine::MovementType::Clamped;
    Drag({540, 900}, {540, 600}, 4);
    EXPECT_EQ(content->anchoredPosition.y, 0.0f);
    Drag({540, 800}, {540, 1800}, 4);
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, ADisabledAxisNeverMoves) {
    content->sizeDelta = {2000, 1000};  // wider than the view too
    scroll->inertia = false;
    Frame();
    Drag({540, 900}, {300, 1000}, 4);
    EXPECT_EQ(content->anchoredPosition.x, 0.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 100.0f, 1e-3f);
}

}  // namespace
}  // namespace UITest
