/*
 * Computes animated values and passes them to whatever they belong to. Read brings every supported
 * type except text into one vec4, the motion does its arithmetic there, and Write converts back.
 * Capture or CaptureFrom must fix the two ends once before Apply is used, as Apply works from
 * those stored ends and not from the current value. Text takes its own path through the three
 * strings.
 */
#include "engine/tween/TweenValue.h"

#include <cmath>

#include "engine/core/Rotation.h"
#include "engine/tween/Typewriter.h"

namespace Engine {
namespace {

// Joins one lambda per type into a single visitor. std::visit needs a match for every alternative,
// so a type added to TweenAccessor won't compile until Read and Write handle it.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The glm constructor takes w first, while the vec4 keeps it last.
glm::quat ToQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}
glm::vec4 FromQuat(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Euler angles read back from a rotation; an angle a hair below 360 is the 0 it stands for,
// so that literal turns start from where the object visibly is.
glm::vec4 EulerOf(const glm::vec4& rotation) {
    glm::vec3 e = QuatToEuler(ToQuat(rotation));
    for (int i = 0; i < 3; ++i) {
        // Without this, a turn from 359.9995 to 90 would go back by almost 270 degrees instead of
        // forward by 90.
        if (e[i] > 359.999f) {
            e[i] = 0;
        }
    }
    return {e, 0};
}

glm::vec4 ReadTransform(const TransformAccess& a) {
    const Transform* t = a.transform.Get();
    if (!t) {
        return glm::vec4(0.0f);
    }
    switch (a.channel) {
        case TransformChannel::Position:
            return {t->GetPosition(), 0};
        case TransformChannel::LocalPosition:
            return {t->localPosition, 0};
        case TransformChannel::Rotation:
            return FromQuat(t->GetRotation());
        case TransformChannel::LocalRotation:
            return FromQuat(t->localRotation);
        case TransformChannel::LocalScale:
            return {t->localScale, 0};
    }
    return glm::vec4(0.0f);
}

// Unselected axes keep the value just read from the object, so one tween on x and another on z can
// run on the same position together.
glm::vec3 MaskAxes(glm::vec3 current, const glm::vec4& value, uint8_t axes) {
    for (int i = 0; i < 3; ++i) {
        if (axes & (1 << i)) {
            current[i] = value[i];
        }
    }
    return current;
}

void WriteTransform(const TransformAccess& a, const glm::vec4& v) {
    Transform* t = a.transform.Get();
    if (!t) {
        return;
    }
    switch (a.channel) {
        case TransformChannel::Position:
            t->SetPosition(MaskAxes(t->GetPosition(), v, a.axes));
            break;
        case TransformChannel::LocalPosition:
            t->localPosition = MaskAxes(t->localPosition, v, a.axes);
            break;
        // Rotations ignore `axes`: masking single quaternion components would not give a rotation
        // about fewer axes.
        case TransformChannel::Rotation:
            t->SetRotation(ToQuat(v));
            break;
        case TransformChannel::LocalRotation:
            t->localRotation = ToQuat(v);
            break;
        case TransformChannel::LocalScale:
            t->localScale = MaskAxes(t->localScale, v, a.axes);
            break;
    }
}

}  // namespace

void TweenValue::Reset() {
    // Also destroys the getter and setter, so an idle pool slot doesn't hold on to what they
    // captured.
    access = std::monostate{};
    motion = TweenMotion::None;
    start = end = change = glm::vec4(0.0f);
    oscillation = Oscillation{};
    textFrom.clear();
    textTo.clear();
    textShown.clear();
    richText = true;
    captured = false;
}

// Unused components are 0, so they stay 0 in the sums and differences. Text has no vec4 form;
// Capture and Apply handle it before they would need one.
glm::vec4 TweenValue::Read() const {
    return std::visit(Overloaded{
                          [](const std::monostate&) { return glm::vec4(0.0f); },
                          [](const TweenAccess<float>& a) { return glm::vec4(a.get(), 0, 0, 0); },
                          [](const TweenAccess<glm::vec2>& a) { return glm::vec4(a.get(), 0, 0); },
                          [](const TweenAccess<glm::vec3>& a) { return glm::vec4(a.get(), 0); },
                          [](const TweenAccess<glm::vec4>& a) { return a.get(); },
                          [](const TweenAccess<glm::quat>& a) { return FromQuat(a.get()); },
                          [](const TweenAccess<Color>& a) { return a.get().ToVec4(); },
                          [](const TweenAccess<int>& a) {
                              return glm::vec4(static_cast<float>(a.get()), 0, 0, 0);
                          },
                          [](const TextAccess&) { return glm::vec4(0.0f); },
                          [](const TransformAccess& a) { return ReadTransform(a); },
                      },
                      access);
}

// Integers are rounded to the nearest, so 2.6 is written as 3; truncation would reach the last
// value only at the very end.
void TweenValue::Write(const glm::vec4& v) {
    std::visit(Overloaded{
                   [](const std::monostate&) {},
                   [&v](const TweenAccess<float>& a) { a.set(v.x); },
                   [&v](const TweenAccess<glm::vec2>& a) { a.set(glm::vec2(v)); },
                   [&v](const TweenAccess<glm::vec3>& a) { a.set(glm::vec3(v)); },
                   [&v](const TweenAccess<glm::vec4>& a) { a.set(v); },
                   [&v](const TweenAccess<glm::quat>& a) { a.set(ToQuat(v)); },
                   [&v](const TweenAccess<Color>& a) { a.set(Color(v.x, v.y, v.z, v.w)); },
                   [&v](const TweenAccess<int>& a) { a.set(static_cast<int>(std::lround(v.x))); },
                   [](const TextAccess&) {},
                   [&v](const TransformAccess& a) { WriteTransform(a, v); },
               },
               access);
}

// Tells Apply whether a shake or punch offset has to be composed as a rotation or added as a
// vector.
bool TweenValue::IsRotation() const {
    if (const auto* t = std::get_if<TransformAccess>(&access)) {
        return t->channel == TransformChannel::Rotation ||
               t->channel == TransformChannel::LocalRotation;
    }
    return std::holds_alternative<TweenAccess<glm::quat>>(access);
}

// Getter and setter pairs can't be checked here; for those only the record's own target tells that
// the object is gone.
bool TweenValue::IsTargetGone() const {
    const auto* t = std::get_if<TransformAccess>(&access);
    return t && !t->transform.Get();
}

void TweenValue::Capture(bool relative) {
    captured = true;
    if (motion == TweenMotion::Text) {
        textFrom = std::get<TextAccess>(access).get();
        return;
    }
    const glm::vec4 current = Read();
    switch (motion) {
        case TweenMotion::Lerp:
        case TweenMotion::Jump:
            start = current;
            // With a current value of 3 and a relative end of 2, the end becomes 5 and the change
            // 2.
            end = relative ? current + end : end;
            change = end - start;
            break;
        case TweenMotion::Slerp:
            start = current;
            // Multiplying on the right applies the given rotation about the object's own axes.
            end = relative ? FromQuat(ToQuat(current) * ToQuat(end)) : end;
            break;
        case TweenMotion::Euler:
            start = EulerOf(current);
            end = relative ? start + end : end;
            // The difference is not reduced to a half turn, so going from 10 to 370 makes a full
            // turn.
            change = end - start;
            break;
        case TweenMotion::AxisAdd:
            start = current;
            // The given end is itself the amount to turn, whether or not `relative` is set.
            change = end;
            break;
        case TweenMotion::Shake:
        case TweenMotion::Punch:
        case TweenMotion::None:
        case TweenMotion::Text:
            start = current;
            break;
    }
}

bool TweenValue::CaptureFrom(bool relative) {
    // Keeps Goto from capturing again when the tween starts.
    captured = true;
    if (motion == TweenMotion::Text) {
        TextAccess& a = std::get<TextAccess>(access);
        // The given text is shown first and the text found on the object becomes the goal;
        // `relative` has no effect here.
        textFrom = textTo;
        textTo = a.get();
        a.set(textFrom);
        return true;
    }
    const glm::vec4 current = Read();
    switch (motion) {
        case TweenMotion::Lerp:
            // Has to come before `end` is overwritten. With a current value of 10 and 4 given, the
            // value runs from 4 to 10; when relative, from 14 to 10.
            start = relative ? current + end : end;
            end = current;
            change = end - start;
            break;
        case TweenMotion::Slerp:
            start = relative ? FromQuat(ToQuat(current) * ToQuat(end)) : end;
            end = current;
            break;
        case TweenMotion::Euler: {
            const glm::vec4 given = end;
            end = EulerOf(current);
            start = relative ? end + given : given;
            change = end - start;
            break;
        }
        default:
            // Undoes the flag, so the tween captures its start in the usual way on its first
            // frame.
            captured = false;
            return false;
    }
    // Progress 0 writes the start value right away, before any delay has passed.
    Apply(0, 0, 0, 0);
    return true;
}

void TweenValue::Apply(float eased, float linear, int cycles, float duration) {
    const float progress = static_cast<float>(cycles) + eased;
    switch (motion) {
        case TweenMotion::None:
            break;
        case TweenMotion::Lerp:
            Write(start + change * progress);
            break;
        case TweenMotion::Slerp:
            Write(FromQuat(glm::slerp(ToQuat(start), ToQuat(end), eased)));
            break;
        case TweenMotion::Euler:
            Write(FromQuat(EulerToQuat(glm::vec3(start + change * progress))));
            break;
        case TweenMotion::AxisAdd:
            Write(FromQuat(ToQuat(start) * EulerToQuat(glm::vec3(change * progress))));
            break;
        case TweenMotion::Shake:
        case TweenMotion::Punch: {
            const glm::vec3 offset = motion == TweenMotion::Shake
                                         ? oscillation.Shake(duration, eased)
                                         : oscillation.Punch(duration, eased);
            // The offset is applied to the captured start, not to the current value, so successive
            // frames don't add up.
            Write(IsRotation() ? FromQuat(ToQuat(start) * EulerToQuat(offset))
                               : start + glm::vec4(offset, 0));
            break;
        }
        case TweenMotion::Jump: {
            glm::vec4 p = start + change * progress;
            // The height follows un-eased time, so the ease shapes the travel between the ends but
            // not the arc.
            p.y += oscillation.JumpHeight(linear);
            Write(p);
            break;
        }
        case TweenMotion::Text:
            // `textShown` is a buffer kept between frames, so its capacity can be reused.
            TypewriterText(textFrom, textTo, eased, richText, textShown);
            std::get<TextAccess>(access).set(textShown);
            break;
    }
}

}  // namespace Engine
