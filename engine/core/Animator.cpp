/*
 * Plays keyframed clips onto transforms. Play selects a clip, rewinds it and poses at once; Update
 * then advances the clip time, wraps or clamps it at the end and poses again through each track's
 * Apply. The current clip is kept as an index that CurrentClip checks against the list on each
 * use.
 */
#include "engine/core/Animator.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

glm::vec3 TransformTrack::Sample(float time) const {
    if (keys.empty()) {
        return glm::vec3(0.0f);
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const TransformKey& a = keys[i - 1];
        const TransformKey& b = keys[i];
        // Keys are scanned as they stand, so they must be in time order. Between keys at 2 and 6,
        // time 3 gives a weight of 0.25.
        if (time < b.time) {
            const float span = b.time - a.time;
            return span > 0 ? glm::mix(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

void TransformTrack::Apply(float time) const {
    Transform* t = target.Get();
    // A track without keys must not write, since Sample would return zero and collapse the
    // position or scale.
    if (!t || keys.empty()) {
        return;
    }
    const glm::vec3 value = Sample(time);
    switch (property) {
        case Property::Position:
            t->localPosition = value;
            break;
        case Property::Rotation:
            // Each Euler angle was interpolated on its own, so a track from 350 to 10 degrees
            // turns back through 180.
            t->SetLocalEulerAngles(value);
            break;
        case Property::Scale:
            t->localScale = value;
            break;
    }
}

float AnimationClip::Length() const {
    float length = 0;
    for (const TransformTrack& track : tracks) {
        length = std::max(length, track.Length());
    }
    return length;
}

void Animator::VisitFields(FieldVisitor& v) {
    v.Field("clips", clips);
    v.Field("triggers", triggers);
    v.Field("defaultClip", defaultClip);
}

void Animator::Start() {
    // A clip chosen before Start, for instance by another component, is not replaced by the
    // default.
    if (!defaultClip.empty() && current < 0) {
        Play(defaultClip);
    }
}

void Animator::Update() {
    const AnimationClip* clip = CurrentClip();
    if (!playing || !clip) {
        return;
    }
    clipTime += Time::deltaTime();
    const float length = clip->Length();
    if (clipTime >= length) {
        // The overshoot is carried into the next round: with length 2, a time of 2.25 becomes
        // 0.25. A clip of length 0 is stopped even if it loops, because fmod by zero gives NaN.
        if (clip->loop && length > 0) {
            clipTime = std::fmod(clipTime, length);
        } else {
            clipTime = length;
            playing = false;
        }
    }
    // This also runs in the frame that ends a clip, so its last keys are written before updates
    // stop.
    Pose();
}

void Animator::Play(std::string_view name) {
    const auto found = std::find_if(clips.begin(), clips.end(),
                                    [name](const AnimationClip& c) { return c.name == name; });
    if (found == clips.end()) {
        Log::Warning("ANIMATOR: {}: no clip \"{}\"", GetGameObject()->GetName(), name);
        return;
    }
    current = static_cast<int>(found - clips.begin());
    clipTime = 0;
    playing = true;
    Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    for (const AnimatorTrigger& t : triggers) {
        if (t.trigger == trigger) {
            Play(t.clip);
            return;
        }
    }
    Log::Warning("ANIMATOR: {}: no trigger \"{}\"", GetGameObject()->GetName(), trigger);
}

void Animator::Stop() {
    playing = false;
}

const AnimationClip* Animator::CurrentClip() const {
    return current >= 0 && current < static_cast<int>(clips.size())
               ? &clips[static_cast<size_t>(current)]
               : nullptr;
}

void Animator::Pose() const {
    if (const AnimationClip* clip = CurrentClip()) {
        for (const TransformTrack& track : clip->tracks) {
            track.Apply(clipTime);
        }
    }
}

}  // namespace Engine
