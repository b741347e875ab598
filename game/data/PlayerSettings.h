#pragma once

#include "engine/platform/SettingsStore.h"

namespace Orvo {

/// The settings store the player's switches, counters and tuning values live in: the run's
/// store, or, when the run made none (tools, some tests), one over the data folder's file
/// that lives until exit.
class PlayerSettings {
public:
    static Engine::SettingsStore& Get();
};

}  // namespace Orvo
