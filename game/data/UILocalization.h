#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/TextLabel.h"

namespace Orvo {

/// Fills one label with the text of `key` in the player's language, when it becomes active
/// and on every OnChangeLanguage event.
class UILocalization : public Engine::Component {
public:
    std::string key;
    /// The component showing the label (a TextLabel); when empty, the label on this object.
    Engine::Ref<Engine::Component> text;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the label's text to the key's text; an empty key leaves the label alone.
    void Set(const std::any& data = {});

private:
    TextLabel* Label();
};

}  // namespace Orvo
