#pragma once

#include "game/flow/Boot.h"
#include "tests/support/RuntimeFixture.h"

namespace TestSupport {

/// The program as at a fresh start: every Global back to its start value (no services, no
/// level list, no finger, no coin counter), and the game booted without a display or a first
/// scene.
inline void FreshGame() {
    FreshEngine();
    Orvo::Boot();
}

/// Listed as a fixture's first base, so that the fresh start comes before the runtime the
/// fixture makes.
struct FreshGameFirst {
    FreshGameFirst() { FreshGame(); }
};

/// A bare world (RuntimeFixture) over the booted game: for tests of services and rules that
/// need the game's types and hooks but no scene of the game's own.
class GameRuntimeFixture : public RuntimeFixture {
protected:
    GameRuntimeFixture() { Orvo::Boot(); }
};

}  // namespace TestSupport
