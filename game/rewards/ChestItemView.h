#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvo {

struct RewardItem;

/// One chest of the chest room: closed until tapped, then open on what it held.
class ChestItemView final : public Engine::Component {
public:
    /// Coins from which a chest's reward is marked as a best-class one.
    static constexpr int HIGHLIGHT_COINS = 100;

    /// The prize in words.
    Engine::Ref<Engine::Text> prizeText;
    Engine::Ref<Engine::Image> skinImage;
    Engine::Ref<Engine::GameObject> OpenedGO;
    Engine::Ref<Engine::GameObject> DefaultGO;
    /// The burst played on opening.
    Engine::Ref<Engine::GameObject> particle;
    /// The highlight behind a best-class reward.
    Engine::Ref<Engine::GameObject> bestGroup;
    bool opened = false;
    /// What a tap on a closed chest asks of the room.
    std::function<void(ChestItemView*)> OpenAction;

    void VisitFields(Engine::FieldVisitor& v) override;

    void Init(std::function<void(ChestItemView*)> openAction);
    /// The chest's button: asks the room to open it, unless it is open already.
    void Open();
    /// Shows `item` inside the (still closed) chest.
    void SetItem(const RewardItem& item);
    /// Swings the lid open, bursts, and marks the chest opened.
    void OpenEffect();
};

}  // namespace Orvo
