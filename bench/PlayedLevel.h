#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/runtime/Runtime.h"

namespace Orvo {
class AutoPlayer;
}

namespace Bench {

/// The benchmarks' one off-screen GL display (llvmpipe), its picture set to `size`; nullptr
/// when no context can be made.
Engine::Display* OffscreenDisplay(glm::ivec2 size);

/// A shipped level played from its start by the autoplay bot, headless at 1/60 s a frame, in
/// a fresh data folder that goes with it.
class PlayedLevel {
public:
    /// Loads level number `level` (1: the first of the level list), piped with the skin
    /// `skin` (empty: the player's first).
    explicit PlayedLevel(int level, const std::string& skin = {});
    ~PlayedLevel();
    PlayedLevel(const PlayedLevel&) = delete;
    PlayedLevel& operator=(const PlayedLevel&) = delete;

    /// Plays one frame; false once the bot has finished the level or `MAX_FRAMES` have passed.
    bool Frame();
    Engine::Runtime& GetRuntime() { return *runtime; }

    static constexpr int MAX_FRAMES = 6000;

private:
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> runtime;
    Orvo::AutoPlayer* bot = nullptr;
    int frames = 0;
};

}  // namespace Bench
