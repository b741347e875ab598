/*
 * Loads interface objects from prefab text and checks that the result works as a screen, not just
 * that its fields were read. The main test makes two copies, switches one off, and follows the
 * other through references, drawing, a tap and a scroll drag. Input and drawing go through the
 * shared fixture, so each step takes effect once a frame has run. A separate test covers a
 * component whose type is not a string.
 */
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

// A screen as a prefab would describe it: a canvas, a group, a filled image, a button whose
// target graphic is its own image, a label, and a scroll view with its content.
constexpr const char* SCREEN = R"({
  "name": "Screen",
  "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 3}],
  "children": [{
    "name": "Panel",
    "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "CanvasGroup", "alpha": 0.5}
    ],
    "children": [
      {"name": "Bar", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 600], "sizeDelta": [280, 40]},
        {"type": "Image", "color": "#FF8000", "imageType": 2, "fillMethod": 0, "fillAmount": 0.5}
      ]},
      {"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 120]},
        {"type": "Image", "color": [0.2, 0.6, 0.2, 1]},
        {"type": "Button", "targetGraphic": {"ref": "Panel/Play"}, "pressedScale": 0.9}
      ], "children": [
        {"name": "Label", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "text": "PLAY", "fontSize": 60, "alignment": 4, "raycastTarget": false}
        ]}
      ]},
      {"name": "List", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -500], "sizeDelta": [600, 300]},
        {"type": "Image"}, {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": {"ref": "Panel/List/Content"}, "horizontal": false, "movementType": 2}
      ], "children": [
        {"name": "Content", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
           "sizeDelta": [0, 900]}
        ]}
      ]}
    ]
  }]
})";

using UIPrefabTest = UIFixture;

TEST_F(UIPrefabTest, BuildsAWorkingScreenAndCopiesPointAtTheirOwnParts) {
    auto prefab = Engine::Prefab::FromText(SCREEN, "Screens/Test");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* first = Engine::Instantiate(*prefab->Root());
    Engine::GameObject* second = Engine::Instantiate(*prefab->Root());
    // Both copies cover the same place in the same colours. Left active, the first would be mixed
    // into the boxes Find returns and could take the touches meant for the second.
    first->SetActive(false);
    Frame();

    auto* scroll = second->Find("Panel/List")->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // References are written as paths from the prefab's root, and must resolve inside the copy
    // that holds them, not in the prefab or the other copy.
    EXPECT_EQ(scroll->content.Get(),
              second->Find("Panel/List/Content")->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(scroll->movementType, Engine::MovementType::Clamped);
    auto* button = second->Find("Panel/Play")->GetComponent<Engine::Button>();
    EXPECT_EQ(button->targetGraphic.Get(),
              second->Find("Panel/Play")->GetComponent<Engine::Image>());
    EXPECT_EQ(second->GetComponent<Engine::Canvas>()->sortOrder, 3);

    // The half-filled bar, at half opacity through the group.
    const Box bar = Find({1, 128.0f / 255.0f, 0});
    // Half of the bar's 280 units. Its colour #FF8000 has a green of 128 / 255, which is what Find
    // was given above.
    EXPECT_NEAR(bar.max.x - bar.min.x, 140.0f, 0.01f);
    // Everything drawn sits under the panel's group, so no vertex may exceed the group's alpha of
    // 0.5.
    for (const Engine::UIVertex& v : list.vertices) {
        EXPECT_LE(v.color.w, 0.5f + 1e-6f);
    }
    auto* label = second->Find("Panel/Play/Label")->GetComponent<Engine::Text>();
    EXPECT_EQ(label->GetText(), "PLAY");
    EXPECT_EQ(label->GetGlyphs().size(), 4u);

    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // The screen's centre lies on the button and also on its label. The label is not a raycast
    // target, so the press reaches the button.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // The list spans y 310..610, so the press lands inside it. The finger then climbs 600 units,
    // exactly the scroll range of 900 - 300, which brings the content to its bottom end, where the
    // normalized y is 0.
    Drag({540, 400}, {540, 1000}, 4);
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.0f, 1e-5f);  // clamped at the bottom
}

TEST(PrefabComponentTypeTest, ANonTextTypeLoadsAsAPlaceholderInsteadOfThrowing) {
    // Capturing starts before loading, because the message is logged while the text is being
    // parsed.
    Engine::LogCapture log;
    auto prefab = Engine::Prefab::FromText(
        R"({"name": "A", "components": [{"type": 2, "fillAmount": 1}]})", "Bad");
    // One bad component must not cost the whole prefab: the load still yields an object, and a
    // single log line names the resource.
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.Count("RESOURCE: Bad: unknown component type"), 1);
}

}  // namespace
}  // namespace UITest
