#include "game/screens/GameplayLink.h"

#include "engine/core/Log.h"

namespace Orvo {
namespace {

std::unique_ptr<GameplayLink>& Current() {
    static std::unique_ptr<GameplayLink> link = std::make_unique<GameplayLink>();
    return link;
}

}  // namespace

void GameplayLink::Play() {
    Engine::Log::Info("SCREENS: Gameplay.Play (no gameplay connected)");
}

void GameplayLink::HideBoxProgress() {
    Engine::Log::Info("SCREENS: Gameplay.HideBoxProgress (no gameplay connected)");
}

bool GameplayLink::PutCakeInBox() {
    Engine::Log::Info("SCREENS: Gameplay.PutCakeInBox (no gameplay connected): no box");
    return false;
}

std::vector<std::string> GameplayLink::LevelList() {
    Engine::Log::Info("SCREENS: level list (no gameplay connected): empty");
    return {};
}

GameplayLink& GameplayLink::Get() {
    return *Current();
}

void GameplayLink::Set(std::unique_ptr<GameplayLink> link) {
    Current() = link ? std::move(link) : std::make_unique<GameplayLink>();
}

}  // namespace Orvo
