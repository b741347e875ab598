#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// A control showing one of several options. A tap opens a list of the options below it (above
/// it when there is no room), scrollable when longer than `maxListHeight`; tapping an option
/// selects it and closes the list, tapping outside only closes it. `captionText` shows the
/// selected option.
class Dropdown final : public Selectable {
public:
    Dropdown() = default;

    Ref<Text> captionText;
    std::vector<std::string> options;
    float itemHeight = 80.0f;
    float maxListHeight = 480.0f;
    int itemFontSize = 40;
    Color listColor{0.95f, 0.95f, 0.95f, 1.0f};
    Color itemColor = Color::White();
    Color selectedColor{0.82f, 0.9f, 1.0f, 1.0f};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1.0f};
    /// Runs with the new index whenever the selection changes (not for SetValueWithoutNotify).
    UIEvent<int> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void Start() override { RefreshCaption(); }
    void OnDisable() override;
    void OnDestroy() override { Hide(); }
    void OnClick() override;

    int GetValue() const { return value; }
    /// Selects an option (clamped to the options); notifies when the index changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);

    /// Opens the list of options.
    void Show();
    /// Closes the list; it is destroyed at the end of the frame.
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    /// The open list's object, or nullptr.
    GameObject* GetList() const { return list.Get(); }

private:
    void RefreshCaption();
    void AddItem(RectTransform* content, int index);

    int value = 0;
    Ref<GameObject> list;
};

}  // namespace Engine
