/*
 * Keeps a selected index within a list of options and builds the pop-up list from ordinary
 * interface objects when tapped. Show hangs the whole list below one full-canvas blocker, whose
 * reference also serves as the expanded state, and AddItem fills it with a button per option. A
 * tap on an item goes through Hide and then SetValue, which refreshes the caption before telling
 * listeners. Disabling or destroying the control also closes the list, since it lives under the
 * canvas and not under the control.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

// The walk goes on after the first match, so the outermost canvas wins and the list can cover the
// whole interface even when the control sits in a nested canvas.
Canvas* RootCanvasOf(GameObject* object) {
    Canvas* root = nullptr;
    for (GameObject* o = object; o; o = o->GetParent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

}  // namespace

void Dropdown::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("captionText", captionText);
    v.Field("options", options);
    v.Field("value", value);
    v.Field("itemHeight", itemHeight);
    v.Field("maxListHeight", maxListHeight);
    v.Field("itemFontSize", itemFontSize);
    v.Field("listColor", listColor);
    v.Field("itemColor", itemColor);
    v.Field("selectedColor", selectedColor);
    v.Field("itemTextColor", itemTextColor);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnClick() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::SetValue(int index) {
    const int previous = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(7) clamps to 2 and
    // notifies nobody.
    if (value != previous) {
        onValueChanged.Invoke(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The empty case comes first because std::clamp needs a low bound no greater than the high
    // one, and here the high one would be -1.
    value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The index returns to 0 without running onValueChanged.
    value = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    if (Text* caption = captionText.Get()) {
        caption->SetText(value >= 0 && value < static_cast<int>(options.size())
                             ? options[static_cast<size_t>(value)]
                             : std::string());
    }
}

void Dropdown::Hide() {
    if (GameObject* open = list.Get(); open && SceneRuntime::HasCurrent()) {
        SceneRuntime::Current().Destroy(open);
    }
    // Destruction waits for the end of the frame, but clearing the reference makes IsExpanded
    // false at once, so Show can open a new list in the same frame.
    list.Reset();
}

void Dropdown::Show() {
    Canvas* canvas = RootCanvasOf(GetGameObject());
    RectTransform* own = GetComponent<RectTransform>();
    auto* canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    if (IsExpanded() || !canvasRect || !own || options.empty()) {
        return;
    }
    // A transparent blocker over the whole canvas closes the list when tapped outside it.
    RectTransform* blocker = RectTransform::CreateChild(canvas->GetGameObject(), "Dropdown List");
    blocker->Stretch();
    blocker->GetGameObject()->AddComponent<Image>()->color = Color::Clear();
    // The listener holds a Ref instead of a raw pointer because the blocker is not a child of the
    // control and may outlive it.
    Ref<Dropdown> self(this);
    blocker->GetGameObject()->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) {
            d->Hide();
        }
    });
    list = blocker->GetGameObject();

    // The list's rectangle in canvas space, under the control or above it.
    glm::vec2 corners[4];
    own->GetScreenCorners(corners);
    // Corners 0 and 2 are opposite: the lower left and upper right of the control.
    const glm::vec2 low = canvasRect->ScreenToLocal(corners[0]);
    const glm::vec2 high = canvasRect->ScreenToLocal(corners[2]);
    const float contentHeight = itemHeight * static_cast<float>(options.size());
    const float height = std::min(contentHeight, maxListHeight);
    // The list opens below only if its bottom edge stays inside the canvas. With the canvas bottom
    // at -960, the control's bottom at -600 and a height of 480, the edge would be at -1080, so it
    // opens above.
    const bool below = low.y - height >= canvasRect->GetRect().y;
    RectTransform* view = RectTransform::CreateChild(blocker->GetGameObject(), "Viewport");
    // The pivot is on the edge that touches the control, so the list grows away from it.
    view->pivot = {0.0f, below ? 1.0f : 0.0f};
    view->Place({0.5f, 0.5f}, {low.x, below ? low.y : high.y}, {high.x - low.x, height});
    view->GetGameObject()->AddComponent<Image>()->color = listColor;
    view->GetGameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;

    RectTransform* content = RectTransform::CreateChild(view->GetGameObject(), "Content");
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0, contentHeight};
    // Scrolls the selected item towards the middle of the view. With ten items of 80 and a height
    // of 480, value 5 gives 400 - 200 = 200, value 0 is held at 0 and value 9 at 320. A list that
    // fits has the range 0 to 0.
    content->anchoredPosition = {
        0, std::clamp(itemHeight * static_cast<float>(value) - (height - itemHeight) * 0.5f, 0.0f,
                      contentHeight - height)};
    scroll->content = content;
    scroll->viewport = view;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        AddItem(content, i);
    }
}

void Dropdown::AddItem(RectTransform* content, int index) {
    RectTransform* item = RectTransform::CreateChild(content->GetGameObject(), "Item");
    item->anchorMin = {0, 1};
    item->anchorMax = {1, 1};
    item->pivot = {0.5f, 1.0f};
    item->sizeDelta = {0, itemHeight};
    // Items hang from the top of the content, so offsets run 0, -80, -160 at the default height.
    item->anchoredPosition = {0, -itemHeight * static_cast<float>(index)};
    item->GetGameObject()->AddComponent<Image>()->color =
        index == value ? selectedColor : itemColor;
    Ref<Dropdown> self(this);
    item->GetGameObject()->AddComponent<Button>()->onClick.AddListener([self, index] {
        if (Dropdown* d = self.Get()) {
            // Closing first means listeners of onValueChanged already see the dropdown collapsed.
            // The item survives until the end of the frame, so this listener can still read its
            // captured index.
            d->Hide();
            d->SetValue(index);
        }
    });
    RectTransform* labelRect = RectTransform::CreateChild(item->GetGameObject(), "Label");
    labelRect->Stretch(24, 0, 24, 0);
    auto* label = labelRect->GetGameObject()->AddComponent<Text>();
    label->SetText(options[static_cast<size_t>(index)]);
    if (const Text* caption = captionText.Get()) {
        label->SetFont(caption->GetFont());
    }
    label->fontSize = itemFontSize;
    label->color = itemTextColor;
    label->alignment = TextAnchor::MiddleLeft;
    label->wrap = false;
    label->raycastTarget = false;
}

}  // namespace Engine
