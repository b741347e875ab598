/*
 * Keeps a label in step with the player's language. Enabling fills the label and subscribes to
 * language changes, disabling unsubscribes, and both paths to the text go through Set.
 */
#include "game/data/UILocalization.h"

#include "engine/core/GameObject.h"
#include "game/data/Localization.h"
#include "game/frame/EventManager.h"

namespace Orvo {

void UILocalization::VisitFields(Engine::FieldVisitor& v) {
    v.Field("key", key);
    v.Field("text", text);
}

void UILocalization::OnEnable() {
    // Changes made while this component was disabled were not heard, so the text is refreshed
    // before listening again.
    Set();
    if (EventManager* bus = EventManager::Instance()) {
        bus->Subscribe(EventType::OnChangeLanguage, this, &UILocalization::Set);
    }
}

void UILocalization::OnDisable() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->Unsubscribe(EventType::OnChangeLanguage, this, &UILocalization::Set);
    }
}

TextLabel* UILocalization::Label() {
    if (!text && GetGameObject()) {
        for (const auto& c : GetGameObject()->GetComponents()) {
            // A label about to be destroyed is passed over. The one found is kept in `text`, so
            // later calls skip the search.
            if (dynamic_cast<TextLabel*>(c.get()) && !c->IsDestroyRequested()) {
                text = c.get();
                break;
            }
        }
    }
    return dynamic_cast<TextLabel*>(text.Get());
}

void UILocalization::Set(const std::any&) {
    TextLabel* label = Label();
    if (!label || key.empty()) {
        return;
    }
    if (Localization* localization = Localization::Instance()) {
        label->SetText(localization->Get(key));
    }
}

}  // namespace Orvo
