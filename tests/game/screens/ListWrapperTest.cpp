#include <gtest/gtest.h>

#include <map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/screens/UIListWrapper.h"
#include "game/widgets/ScreenWidgets.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/AllocationCounter.h"

namespace ScreenTests {
namespace {

using W = Orvo::ScreenWidgets;

constexpr float ROW = 100;
constexpr float VIEW = 450;  // four and a half rows: at most six rows show at once

/// A scroll view of 100-unit rows in a 450-unit viewport, whose owner records which row each
/// object was last filled with.
class ListWrapperTest : public ScreenFixture {
protected:
    ListWrapperTest() {
        Engine::GameObject* canvas = W::Root("List", 0)->GetGameObject();
        Engine::RectTransform* view =
            W::Rect(canvas, "viewport", {0.5f, 0.5f}, {0, 0}, {600, VIEW});
        Engine::RectTransform* content =
            Engine::RectTransform::CreateChild(view->GetGameObject(), "content");
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        Engine::RectTransform* row =
            Engine::RectTransform::CreateChild(content->GetGameObject(), "row");
        row->anchorMin = {0, 1};
        row->anchorMax = {1, 1};
        row->pivot = {0.5f, 1};
        row->sizeDelta = {0, ROW};
        scroll = view->GetGameObject()->AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = view;
        scroll->horizontal = false;
        list = view->GetGameObject()->AddComponent<Orvo::UIListWrapper>();
        list->scroll = scroll;
        list->viewport = view;
        list->content = content;
        list->capacity = 8;
        list->onItemVisible = [this](Engine::GameObject* item, int index) {
            filled[item] = index;
            ++fills;
        };
        Step();
    }

    void ScrollTo(float y) {
        list->content->anchoredPosition.y = y;
        list->OnScrolled();
    }
    /// The rows shown, as (index filled in, vertical position), front of the list first.
    std::vector<std::pair<int, float>> Shown() const {
        std::vector<std::pair<int, float>> rows;
        for (const auto& node : list->Items()) {
            if (node->GetGameObject()->activeSelf()) {
                rows.emplace_back(filled.at(node->GetGameObject()), node->anchoredPosition.y);
            }
        }
        return rows;
    }
    static std::vector<std::pair<int, float>> Rows(int first, int last) {
        std::vector<std::pair<int, float>> rows;
        for (int i = first; i <= last; ++i) {
            rows.emplace_back(i, -static_cast<float>(i) * ROW);
        }
        return rows;
    }

    Engine::ScrollRect* scroll = nullptr;
    Orvo::UIListWrapper* list = nullptr;
    std::map<Engine::GameObject*, int> filled;
    int fills = 0;
};

TEST_F(ListWrapperTest, AShortListShowsEveryRowAndScrollingChangesNothing) {
    list->Init(3);
    EXPECT_EQ(list->maxVisible, 5);
    EXPECT_EQ(list->Items().size(), 8u);
    EXPECT_EQ(Shown(), Rows(0, 2));
    EXPECT_FLOAT_EQ(list->content->sizeDelta.y, 300.0f);
    const int before = fills;
    ScrollTo(30);
    EXPECT_EQ(Shown(), Rows(0, 2));
    EXPECT_EQ(fills, before);
}

TEST_F(ListWrapperTest, ScrollingOneRowDownRecyclesTheTopObjectAndFillsTheNewRowBelow) {
    list->Init(100);
    EXPECT_EQ(Shown(), Rows(0, 4));
    Engine::GameObject* top = list->Items().front()->GetGameObject();
    ScrollTo(ROW + 10);              // rows 1 to 5 now
    EXPECT_EQ(Shown(), Rows(1, 5));  // row 5 right under row 4, filled with its index
    EXPECT_FALSE(top->activeSelf());
    EXPECT_EQ(list->Items().back()->GetGameObject(), top);  // a spare again, at the back
    ScrollTo(5 * ROW);  // four rows on: the old top object is taken again
    EXPECT_EQ(Shown(), Rows(5, 9));
    EXPECT_TRUE(top->activeSelf());
    ScrollTo(ROW + 20);  // the same rows: nothing is filled again
    const int before = fills;
    ScrollTo(ROW + 30);
    EXPECT_EQ(fills, before);
    ScrollTo(40);  // and back up
    EXPECT_EQ(Shown(), Rows(0, 4));
}

TEST_F(ListWrapperTest, AFlingLaysTheViewportOutAfresh) {
    list->Init(100);
    ScrollTo(40 * ROW + 50);
    EXPECT_EQ(Shown(), Rows(40, 45));
    ScrollTo(2 * ROW);
    EXPECT_EQ(Shown(), Rows(2, 6));
    ScrollTo(99 * ROW);  // past the end: clamped to the last row
    EXPECT_EQ(Shown(), Rows(99, 99));
}

TEST_F(ListWrapperTest, SettingTheCountScrollsToTheTopAndFillsAfresh) {
    list->Init(100);
    ScrollTo(10 * ROW);
    list->SetItemCount(20);
    EXPECT_EQ(list->ContentPosition(), 0.0f);
    EXPECT_EQ(Shown(), Rows(0, 4));
    EXPECT_FLOAT_EQ(list->content->sizeDelta.y, 2000.0f);
}

TEST_F(ListWrapperTest, ScrollingAllocatesNothing) {
    list->onItemVisible = [this](Engine::GameObject*, int index) { fills += index; };
    list->Init(1000);
    ScrollTo(1);
    TestSupport::AllocationCounter heap;
    for (int step = 0; step < 300; ++step) {
        ScrollTo(static_cast<float>(step) * 37.0f);
    }
    ScrollTo(0);
    EXPECT_EQ(heap.Count(), 0u);
}

}  // namespace
}  // namespace ScreenTests
