/*
 * Shows a long list with a fixed pool of row objects. Init builds the pool, measures a row and
 * listens to the scroll view; UpdateItemCount resets the layout, and OnScrolled turns the scroll
 * position into a range of row indices and moves the pool from the old range to the new one. The
 * order of items carries the state: shown rows come first by index, last points at the final shown
 * one, and the spare rows follow. Until Init has succeeded, scrolling and count changes lay out
 * nothing.
 */
#include "game/screens/UIListWrapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace Orvo {

void UIListWrapper::VisitFields(Engine::FieldVisitor& v) {
    v.Field("spacing", spacing);
    v.Field("scroll", scroll);
    v.Field("viewport", viewport);
    v.Field("content", content);
    v.Field("capacity", capacity);
    v.Field("itemTemplate", itemTemplate);
}

void UIListWrapper::Init(int itemCount) {
    if (!scroll || !viewport || !content) {
        Engine::Log::Error("SCREENS: list {}: scroll view, viewport or content missing",
                           GetGameObject()->GetName());
        return;
    }
    viewport->RefreshLayout();
    viewportHeight = viewport->GetRect().height;
    Engine::Ref<UIListWrapper> self(this);
    scroll->onValueChanged.AddListener([self](glm::vec2) {
        if (self) {
            self->OnScrolled();
        }
    });

    items.clear();
    Engine::Transform* holder = content->GetTransform();
    Engine::GameObject* source = itemTemplate.Get();
    if (!source && holder->GetChildCount() > 0) {
        source = holder->GetChild(0)->GetGameObject();
        // The child serves as the first pooled row as well as the source of the copies; a separate
        // itemTemplate is not pooled.
        items.emplace_back(source->GetComponent<Engine::RectTransform>());
        source->SetActive(false);
    }
    if (!source) {
        Engine::Log::Error("SCREENS: list {}: no row template", GetGameObject()->GetName());
        return;
    }
    while (static_cast<int>(items.size()) < capacity) {
        Engine::GameObject* copy = Engine::Instantiate(*source, holder->GetGameObject());
        copy->SetActive(false);
        items.emplace_back(copy->GetComponent<Engine::RectTransform>());
    }

    auto* first = holder->GetChild(0)->GetGameObject()->GetComponent<Engine::RectTransform>();
    itemSize = first->sizeDelta.y + static_cast<float>(spacing);
    // A viewport of 550 with 100 per row gives 6, yet at scroll position 60 rows 0 to 6 are in
    // view, seven in all, which is why the pool wants maxVisible + 1.
    maxVisible = static_cast<int>(viewportHeight / itemSize + 1);
    if (capacity < maxVisible + 1) {
        Engine::Log::Warning("SCREENS: list {}: {} rows cannot fill a viewport of {}",
                             GetGameObject()->GetName(), capacity, maxVisible + 1);
    }
    last = items.end();
    initialized = true;
    nItems = itemCount;
    UpdateItemCount();
}

void UIListWrapper::SetItemCount(int value) {
    nItems = value;
    UpdateItemCount();
}

void UIListWrapper::UpdateItemCount() {
    if (!initialized) {
        return;
    }
    for (const auto& item : items) {
        Hide(item.Get());
    }
    last = items.end();
    // nItems is no valid index, so OnScrolled cannot take the range as unchanged and lays the rows
    // out afresh.
    iFirstVisible = iLastVisible = nItems;
    content->anchoredPosition = {0, 0};
    // The last row has no gap below it: 10 rows of 100 with spacing 10 give 110 * 10 - 10 = 1090.
    content->sizeDelta.y = itemSize * static_cast<float>(nItems) - static_cast<float>(spacing);
    OnScrolled();
}

float UIListWrapper::ContentPosition() const {
    return content ? content->anchoredPosition.y : 0.0f;
}

void UIListWrapper::ShowItem(Engine::RectTransform* item, float pos, int index) {
    item->anchoredPosition = {0, pos};
    if (onItemVisible) {
        // The owner fills the row before it is activated, so old contents do not show under the
        // new index.
        onItemVisible(item->GetGameObject(), index);
    }
    item->GetGameObject()->SetActive(true);
}

void UIListWrapper::Hide(Engine::RectTransform* item) {
    if (item) {
        item->GetGameObject()->SetActive(false);
    }
}

void UIListWrapper::OnScrolled() {
    if (!initialized || nItems <= 0) {
        return;
    }
    const float p = ContentPosition();
    const int first = static_cast<int>(p / itemSize);
    const int lastRow = static_cast<int>((p + viewportHeight) / itemSize);
    if (first == iFirstVisible && lastRow == iLastVisible) {
        return;
    }
    // Scrolling past either end gives indices outside the list; clamping keeps the first or last
    // row shown there.
    const int F = std::clamp(first, 0, nItems - 1);
    const int L = std::clamp(lastRow, 0, nItems - 1);
    const int F0 = iFirstVisible;
    const int L0 = iLastVisible;
    iFirstVisible = F;
    iLastVisible = L;

    const bool nothingShown = F0 == nItems || last == items.end();
    // Ranges that do not overlap cannot be stepped from one to the other.
    const bool disjoint = F > L0 || L < F0;
    if (nothingShown || disjoint || F - F0 >= maxVisible || L0 - L >= maxVisible) {
        LayOutAfresh(F, L);
        return;
    }
    // Rows leave before others enter, because the entering ones need the freed objects. Going from
    // rows 2-7 to 3-8, the object of row 2 moves to the end of the list, and the one after last
    // becomes row 8. Splicing keeps last valid.
    for (int i = F0; i < F; ++i) {  // leaving at the top
        Hide(items.front().Get());
        items.splice(items.end(), items, items.begin());
    }
    for (int i = L0; i > L; --i) {  // leaving at the bottom
        Hide(last->Get());
        --last;
    }
    for (int i = L0 + 1; i <= L; ++i) {  // entering at the bottom
        Node next = std::next(last);
        if (next == items.end()) {
            break;  // capacity too small: the rest stays empty
        }
        last = next;
        ShowItem(last->Get(), -static_cast<float>(i) * itemSize, i);
    }
    for (int i = F0 - 1; i >= F; --i) {  // entering at the top
        // With last at the end of the list, no spare row remains to move to the front.
        if (std::prev(items.end()) == last) {
            break;
        }
        items.splice(items.begin(), items, std::prev(items.end()));
        ShowItem(items.front().Get(), -static_cast<float>(i) * itemSize, i);
    }
}

// Fills rows from the front of the pool; if the pool runs out first, last stays on the final row
// filled.
void UIListWrapper::LayOutAfresh(int first, int lastRow) {
    for (const auto& item : items) {
        Hide(item.Get());
    }
    last = items.end();
    Node node = items.begin();
    for (int i = first; i <= lastRow && node != items.end(); ++i, ++node) {
        ShowItem(node->Get(), -static_cast<float>(i) * itemSize, i);
        last = node;
    }
}

}  // namespace Orvo
