#include "game/data/PlayerSettings.h"

#include <memory>

namespace Orvo {

Engine::SettingsStore& PlayerSettings::Get() {
    if (!Engine::SettingsStore::HasCurrent()) {
        // Becomes the current store itself; written when the process ends.
        static const auto fallback = std::make_unique<Engine::SettingsStore>();
    }
    return Engine::SettingsStore::Current();
}

}  // namespace Orvo
