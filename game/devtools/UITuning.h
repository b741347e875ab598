#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/widgets/UISlider.h"

namespace Orvo {

/// The development panel: one slider per tunable value, each change written straight into
/// the game; values are saved to and loaded from the settings under "tunning_" + name.
class UITuning : public Engine::Component {
public:
    static constexpr const char* KEY_PREFIX = "tunning_";
    static constexpr const char* DRAW_SPEED = "Draw Speed";
    /// The panel's canvas draws above the game's screens.
    static constexpr int SORT_ORDER = 100;

    Engine::Ref<Engine::Toggle> toggleHide;
    Engine::Ref<Engine::Button> btnSave;
    Engine::Ref<Engine::Button> btnLoad;
    Engine::Ref<Engine::GameObject> TunningPanel;
    /// Copied once per value.
    Engine::Ref<UISlider> sliderTemplate;
    /// Where the copies go: rows down from its top, which grows to hold them.
    Engine::Ref<Engine::GameObject> content;

    /// Builds the panel on its own canvas under `parent` (a scene root when null) and runs
    /// its set-up: the show/hide switch, save and load, a scrolling list and the row template.
    static UITuning* CreatePanel(Engine::GameObject* parent = nullptr);

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Connects the controls, hides the panel, adds "Draw Speed" and loads saved values.
    void Awake() override;

    /// Adds a slider for `id`; an id added before is refused with an error line.
    void AddNewTunningOption(const std::string& id, float value, float min, float max,
                             UISlider::Callback onValueChanged);
    /// Stores every slider's value under "tunning_" + its name.
    void Save();
    /// Applies every stored value through its slider.
    void Load();
    /// Shows the panel when on, hides it otherwise.
    void OnValueChanged(bool isOn);

    /// The slider registered for `id`, or nullptr.
    UISlider* FindSlider(const std::string& id) const;
    const std::vector<std::string>& Keys() const { return listKey; }

private:
    void PlaceRow(UISlider& row, size_t index) const;

    std::map<std::string, Engine::Ref<UISlider>> dictUISlider;
    std::vector<std::string> listKey;
};

}  // namespace Orvo
