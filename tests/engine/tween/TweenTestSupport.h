#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Engine::Testing {

/// A float that tweens write into, with the calls to its setter counted.
struct Value {
    float v = 0;
    int writes = 0;

    Tween To(float end, float duration) {
        return Tweens::To([this] { return v; },
                          [this](float x) {
                              v = x;
                              ++writes;
                          },
                          end, duration);
    }
};

}  // namespace Engine::Testing
