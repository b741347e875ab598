#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Makes tweens of any value, sequences and delayed calls on the current TweenManager.
/// A value tween reads its start through the getter when it starts (after its delay) and
/// writes through the setter every frame; tie it to an object with SetTarget when the setter
/// reaches into one.
class Tweens {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                    glm::vec2 end, float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    glm::vec3 end, float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                    glm::vec4 end, float duration);
    /// Turns by the shortest way.
    static Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                    glm::quat end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    /// Rounds to the nearest whole number.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end,
                    float duration);
    /// Types `end` over the current text, character by character.
    static Tween Text(std::function<std::string()> getter,
                      std::function<void(const std::string&)> setter, std::string end,
                      float duration, bool richText = true);
    /// Runs a number from `from` to `to`, handing each frame's value to `onValue`.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    /// An empty sequence, to be filled before its first frame.
    static Sequence NewSequence();
    /// Calls `callback` once after `delay` seconds, of real time unless `ignoreTimeScale` is
    /// off.
    static Tween DelayedCall(float delay, std::function<void()> callback,
                             bool ignoreTimeScale = true);
};

}  // namespace Engine
