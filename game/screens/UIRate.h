#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/navigation/Popup.h"

namespace Orvo {

/// The rating dialog: asks for one to five stars and sends high ratings to the store page.
class UIRate : public Popup {
public:
    /// Ratings from which the store page opens.
    static constexpr int STORE_RATING = 4;
    /// Seconds the thanks stay before the dialog closes.
    static constexpr float THANKS_TIME = 1.0f;

    Engine::Ref<Engine::GameObject> thankButton;
    /// The objects shown while asking; elements 0, 1 and 2 are used.
    std::vector<Engine::Ref<Engine::GameObject>> buttons;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnBackButtonPressed() override;

    /// Takes a rating of `count` stars.
    void Rate(int count);
    void Close();

    /// The store page of this app.
    static std::string StoreAddress();

private:
    void ShowAsking(bool asking);
};

}  // namespace Orvo
