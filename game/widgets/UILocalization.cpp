/*
 * Writes a localized text into a label and rewrites it on a language change. Set does all the
 * writing: OnEnable, the language event and Show all end there, reading the stored key and
 * argument. The subscription lasts only while the component is enabled, so OnEnable sets the text
 * first to catch up with changes missed meanwhile.
 */
#include "game/widgets/UILocalization.h"

#include "game/data/Localization.h"
#include "game/frame/EventManager.h"

namespace Orvo {

void UILocalization::VisitFields(Engine::FieldVisitor& v) {
    v.Field("key", key);
    v.Field("argument", argument);
    v.Field("text", text);
}

void UILocalization::OnEnable() {
    Set();
    EventManager::Instance()->Subscribe(EventType::OnChangeLanguage, this, &UILocalization::Set);
}

void UILocalization::OnDisable() {
    // Only leaves a bus that exists; Instance would warn once the quit has shut it down.
    if (EventManager* bus = EventManager::Existing()) {
        bus->Unsubscribe(EventType::OnChangeLanguage, this, &UILocalization::Set);
    }
}

Engine::Text* UILocalization::Label() {
    if (!text) {
        text = GetComponent<Engine::Text>();
    }
    return text.Get();
}

void UILocalization::Set(const std::any&) {
    Engine::Text* label = Label();
    if (!label || key.empty()) {
        return;
    }
    label->SetText(Localization::Instance()->Format(key, argument));
}

void UILocalization::Show(std::string newKey, std::string value) {
    // Both are stored, not just shown, so a later language change formats the same key and value
    // again.
    key = std::move(newKey);
    argument = std::move(value);
    Set();
}

}  // namespace Orvo
