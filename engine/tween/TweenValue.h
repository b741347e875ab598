#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Oscillation.h"

namespace Engine {

/// A value reached through a getter and a setter.
template <class T>
struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// Text reached through a getter and a setter (typewriter tweens).
struct TextAccess {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

enum class TransformChannel : uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalScale
};

/// A property of a Transform; `axes` (bits x, y, z) limits a vector tween to some axes.
struct TransformAccess {
    Ref<Transform> transform;
    TransformChannel channel = TransformChannel::LocalPosition;
    uint8_t axes = 0b111;
};

using TweenAccessor =
    std::variant<std::monostate, TweenAccess<float>, TweenAccess<glm::vec2>, TweenAccess<glm::vec3>,
                 TweenAccess<glm::vec4>, TweenAccess<glm::quat>, TweenAccess<Color>,
                 TweenAccess<int>, TextAccess, TransformAccess>;

/// How a tween's progress turns into a value.
enum class TweenMotion : uint8_t {
    None,
    Lerp,     // start + (end − start) × progress, per component
    Slerp,    // rotation by the shortest way
    Euler,    // rotation through Euler angles taken literally (may turn beyond 360°)
    AxisAdd,  // rotation added about the object's own axes
    Shake,
    Punch,
    Jump,
    Text,
};

/// What a tween animates and between which values. Vectors, colours and Euler angles are
/// held as vec4; rotations as quaternion components (x, y, z, w).
struct TweenValue {
    TweenAccessor access;
    TweenMotion motion = TweenMotion::None;
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::vec4 change{0.0f};
    Oscillation oscillation;
    std::string textFrom;
    std::string textTo;
    std::string textShown;
    bool richText = true;
    bool captured = false;

    /// Back to an empty value, keeping string capacity for the next user of the pool slot.
    void Reset();
    /// Takes the current value as the start (at the tween's first frame); `relative` makes
    /// the end an offset from it.
    void Capture(bool relative);
    /// Swaps the ends: the given end becomes the start (an offset from the current value
    /// when `relative`) and is shown at once. False for motions without a reverse.
    bool CaptureFrom(bool relative);
    /// Shows the value at `eased` progress; `linear` is the un-eased time; `cycles` counts
    /// the completed incremental loops.
    void Apply(float eased, float linear, int cycles, float duration);
    /// True when the Transform the value lives on was destroyed.
    bool IsTargetGone() const;

private:
    glm::vec4 Read() const;
    void Write(const glm::vec4& value);
    bool IsRotation() const;
};

}  // namespace Engine
