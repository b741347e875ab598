#pragma once

#include "engine/core/ProgramState.h"
#include "engine/input/Input.h"
#include "game/flow/GameTypes.h"

namespace TestSupport {

/// The program as at a fresh start: every Global back to its start value (no services, no
/// level list, no finger, no coin counter), and every component type and scene builder
/// registered.
inline void FreshGame() {
    Engine::ProgramState::Reset();
    Engine::Input::Reset();
    Orvo::RegisterGameTypes();
}

/// Listed as a fixture's first base, so that the fresh start comes before the runtime the
/// fixture makes.
struct FreshGameFirst {
    FreshGameFirst() { FreshGame(); }
};

}  // namespace TestSupport
