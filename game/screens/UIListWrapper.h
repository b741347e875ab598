#pragma once

#include <functional>
#include <list>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Orvo {

/// A long vertical list of equal rows in a scroll view that keeps only `capacity` row
/// objects: rows leaving the viewport are deactivated and reused for rows coming in, and the
/// owner fills a row each time its object is given a new index. Scrolling allocates nothing.
class UIListWrapper : public Engine::Component {
public:
    using ItemVisible = std::function<void(Engine::GameObject* item, int index)>;

    int spacing = 0;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> viewport;
    Engine::Ref<Engine::RectTransform> content;
    int capacity = 10;
    float itemSize = 0;
    /// The row template; without one, the first child of `content` is the template.
    Engine::Ref<Engine::GameObject> itemTemplate;
    bool initialized = false;
    int nItems = 0;
    float viewportHeight = 0;
    int iFirstVisible = 0;
    int iLastVisible = 0;
    int maxVisible = 0;
    ItemVisible onItemVisible;

    UIListWrapper() = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Makes the row objects and shows the top of a list of `itemCount` rows.
    void Init(int itemCount);
    /// Sets the number of rows; scrolls back to the top and fills the shown rows afresh.
    void SetItemCount(int value);
    void UpdateItemCount();
    /// The content's vertical anchored position.
    float ContentPosition() const;
    void ShowItem(Engine::RectTransform* item, float pos, int index);
    /// Brings the shown rows in line with the scroll position.
    void OnScrolled();

    /// The row objects: the shown rows in index order, then the spare ones.
    const std::list<Engine::Ref<Engine::RectTransform>>& Items() const { return items; }

private:
    using Node = std::list<Engine::Ref<Engine::RectTransform>>::iterator;

    void LayOutAfresh(int first, int lastRow);
    void Hide(Engine::RectTransform* item);

    std::list<Engine::Ref<Engine::RectTransform>> items;
    Node last;
};

}  // namespace Orvo
