/*
 * Passes the screens' requests on to the live gameplay and the level list through one replaceable
 * object, created on first use.
 */
#include "game/screens/GameplayLink.h"

#include "game/decoration/AssetManager.h"
#include "game/gameplay/Gameplay.h"

namespace Orvo {
namespace {

std::unique_ptr<GameplayLink>& Current() {
    static std::unique_ptr<GameplayLink> link = std::make_unique<GameplayLink>();
    return link;
}

}  // namespace

void GameplayLink::Play() {
    // Without a gameplay instance the request is dropped silently.
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->Play();
    }
}

void GameplayLink::HideBoxProgress() {
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->HideBoxProgress();
    }
}

std::vector<std::string> GameplayLink::LevelList() {
    return AssetManager::LevelList();
}

GameplayLink& GameplayLink::Get() {
    return *Current();
}

void GameplayLink::Set(std::unique_ptr<GameplayLink> link) {
    // The assignment destroys the previous link, so a reference from Get must not be kept across a
    // Set.
    Current() = link ? std::move(link) : std::make_unique<GameplayLink>();
}

}  // namespace Orvo
