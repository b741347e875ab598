#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// Fills one label with the text of `key` in the player's language, when it becomes active
/// and on every OnChangeLanguage event.
class UILocalization : public Engine::Component {
public:
    std::string key;
    /// The label it fills; when empty, the Text on this object.
    Engine::Ref<Engine::Text> text;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the label's text to the key's text; an empty key leaves the label alone.
    void Set(const std::any& data = {});

private:
    Engine::Text* Label();
};

}  // namespace Orvo
