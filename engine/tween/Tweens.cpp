/*
 * Turns a caller's getter, setter and end value into a record held by the current TweenManager,
 * and returns a handle built from the record's id. The To overloads pack their end value into four
 * floats and meet in MakeTween; Value goes through the float overload, while Text and DelayedCall
 * fill in their records themselves. Nothing is animated here: getters, setters and callbacks are
 * only stored.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// Creates the record shared by value and text tweens, giving its id through the out parameter. A
// negative duration such as -0.5 becomes 0, and so does NaN, because std::max keeps its first
// argument when the comparison fails.
TweenRecord& NewTweener(TweenId& id, float duration) {
    TweenManager& manager = TweenManager::Current();
    id = manager.Create(TweenKind::Tweener);
    TweenRecord& r = *manager.Find(id);
    r.duration = std::max(0.0f, duration);
    return r;
}

// T is deduced from the getter and setter. The end value has the same vec4 form for each type, so
// only the stored access still knows T.
template <class T>
Tween MakeTween(std::function<T()> getter, std::function<void(T)> setter, const glm::vec4& end,
                float duration, TweenMotion motion) {
    TweenId id;
    TweenRecord& r = NewTweener(id, duration);
    r.value.access = TweenAccess<T>{std::move(getter), std::move(setter)};
    r.value.motion = motion;
    r.value.end = end;
    return Tween(id);
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return MakeTween(std::move(getter), std::move(setter), {end, 0, 0, 0}, duration,
                     TweenMotion::Lerp);
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                 glm::vec2 end, float duration) {
    return MakeTween(std::move(getter), std::move(setter), {end, 0, 0}, duration,
                     TweenMotion::Lerp);
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                 glm::vec3 end, float duration) {
    return MakeTween(std::move(getter), std::move(setter), {end, 0}, duration, TweenMotion::Lerp);
}

Tween Tweens::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                 glm::vec4 end, float duration) {
    return MakeTween(std::move(getter), std::move(setter), end, duration, TweenMotion::Lerp);
}

Tween Tweens::To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                 glm::quat end, float duration) {
    // Packed by component name because glm::quat's own constructor takes w first. Whoever unpacks
    // the end value must expect x, y, z, w.
    return MakeTween(std::move(getter), std::move(setter), {end.x, end.y, end.z, end.w}, duration,
                     TweenMotion::Slerp);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return MakeTween(std::move(getter), std::move(setter), end.ToVec4(), duration,
                     TweenMotion::Lerp);
}

Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end,
                 float duration) {
    // A float holds whole numbers exactly only up to 16777216, so an end of 16777217 would arrive
    // as 16777216.
    return MakeTween(std::move(getter), std::move(setter), {static_cast<float>(end), 0, 0, 0},
                     duration, TweenMotion::Lerp);
}

Tween Tweens::Text(std::function<std::string()> getter,
                   std::function<void(const std::string&)> setter, std::string end, float duration,
                   bool richText) {
    TweenId id;
    TweenRecord& r = NewTweener(id, duration);
    // A string does not fit the vec4 end value, so text has its own access type and end field.
    r.value.access = TextAccess{std::move(getter), std::move(setter)};
    r.value.motion = TweenMotion::Text;
    r.value.textTo = std::move(end);
    r.value.richText = richText;
    return Tween(id);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter returns the captured start, so no outside state is read.
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Sequence Tweens::NewSequence() {
    return Sequence(TweenManager::Current().Create(TweenKind::Sequence));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenManager& manager = TweenManager::Current();
    const TweenId id = manager.Create(TweenKind::Callback);
    TweenRecord& r = *manager.Find(id);
    // The wait is the record's delay, not a duration, and the callback runs as its completion.
    r.delay = std::max(0.0f, delay);
    r.realtime = ignoreTimeScale;
    r.onComplete = std::move(callback);
    return Tween(id);
}

}  // namespace Engine
