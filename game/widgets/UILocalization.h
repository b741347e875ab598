#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// Fills one label with the text of `key` in the player's language, when it becomes active
/// and on every OnChangeLanguage event; a text with "{0}" shows `argument` there.
class UILocalization : public Engine::Component {
public:
    std::string key;
    std::string argument;
    /// The label it fills; when empty, the Text on this object.
    Engine::Ref<Engine::Text> text;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the label's text to the key's text; an empty key leaves the label alone.
    void Set(const std::any& data = {});
    /// Shows another key, and its text with `value` in place of "{0}".
    void Show(std::string newKey, std::string value = {});

private:
    Engine::Text* Label();
};

}  // namespace Orvo
