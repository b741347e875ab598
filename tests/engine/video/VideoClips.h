#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/Texture.h"

namespace VideoTest {

/// A clip under tests/fixtures/video/ (made by authoring/video/make_test_clips.sh).
inline std::string ClipFile(const char* name) {
    return std::string(FROSTING_SOURCE_DIR) + "/tests/fixtures/video/" + name;
}

/// The colours of tiny.mp4's ten frames (the top half of each; the bottom half is black).
constexpr std::array<std::array<int, 3>, 10> TINY_COLOURS = {{{230, 30, 30},
                                                              {30, 200, 40},
                                                              {30, 40, 220},
                                                              {240, 220, 30},
                                                              {220, 30, 200},
                                                              {30, 210, 220},
                                                              {240, 240, 240},
                                                              {240, 130, 20},
                                                              {120, 30, 160},
                                                              {120, 120, 120}}};
constexpr int TINY_FRAMES = 10;
constexpr double TINY_FRAME_SECONDS = 0.1;

/// Which of tiny.mp4's frames an RGBA image (rows bottom to top) holds: the frame whose
/// colour is at the top and black at the bottom; -1 when it is none of them.
inline int TinyFrameIn(const uint8_t* rgba, int width, int height) {
    // Samples in the middle of each half, away from the chroma edge between them.
    const uint8_t* top = rgba + (static_cast<size_t>(height * 3 / 4) * width + width / 2) * 4;
    const uint8_t* bottom = rgba + (static_cast<size_t>(height / 4) * width + width / 2) * 4;
    constexpr int TOLERANCE = 24;  // yuv420p and back
    for (int c = 0; c < 3; ++c) {
        if (bottom[c] > TOLERANCE) {
            return -1;
        }
    }
    for (int k = 0; k < TINY_FRAMES; ++k) {
        bool near = true;
        for (int c = 0; c < 3; ++c) {
            near = near && std::abs(top[c] - TINY_COLOURS[k][c]) <= TOLERANCE;
        }
        if (near) {
            return k;
        }
    }
    return -1;
}

inline int TinyFrameIn(const Engine::Texture& texture) {
    if (texture.pixels.size() != static_cast<size_t>(texture.width) * texture.height * 4) {
        return -1;
    }
    return TinyFrameIn(texture.pixels.data(), texture.width, texture.height);
}

}  // namespace VideoTest
