#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

/// One keyframe of a transform track.
struct TransformKey {
    float time = 0;
    glm::vec3 value{0.0f};

    void VisitFields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("value", value);
    }
};

/// One property of one transform over time: straight lines between keys (in time order),
/// held flat before the first key and after the last.
struct TransformTrack {
    enum class Property { Position = 0, Rotation = 1, Scale = 2 };

    Ref<Transform> target;
    /// Local position, local Euler angles (degrees) or local scale.
    Property property = Property::Position;
    std::vector<TransformKey> keys;

    void VisitFields(FieldVisitor& v) {
        v.Field("target", target);
        v.Field("property", property);
        v.Field("keys", keys);
    }

    /// The value at `time`; zero without keys.
    glm::vec3 Sample(float time) const;
    /// Writes the value at `time` to the target, if it is there.
    void Apply(float time) const;
    /// Time of the last key.
    float Length() const { return keys.empty() ? 0.0f : keys.back().time; }
};

/// A named set of tracks played together; a looping clip starts over at its end.
struct AnimationClip {
    std::string name;
    bool loop = false;
    std::vector<TransformTrack> tracks;

    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("loop", loop);
        v.Field("tracks", tracks);
    }

    /// The longest track's length.
    float Length() const;
};

/// Switches to `clip` when `trigger` fires.
struct AnimatorTrigger {
    std::string trigger;
    std::string clip;

    void VisitFields(FieldVisitor& v) {
        v.Field("trigger", trigger);
        v.Field("clip", clip);
    }
};

/// A data-driven animator of transforms, declared in a prefab: named clips of keyframed
/// tracks and triggers that switch clips. It plays `defaultClip` from Start, steps the clip in
/// game time every frame and leaves a finished clip at its last keys. Nothing is allocated
/// while it plays.
class Animator final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTrigger> triggers;
    std::string defaultClip;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    /// Plays the clip named `name` from its start; an unknown name logs one warning and
    /// keeps the current clip.
    void Play(std::string_view name);
    /// Fires a trigger: plays the clip it names; an unknown trigger logs one warning.
    void SetTrigger(std::string_view trigger);
    /// Stops stepping; the transforms keep the pose they have.
    void Stop();

    bool IsPlaying() const { return playing; }
    /// The clip being played or last played, nullptr before any.
    const AnimationClip* CurrentClip() const;
    /// Seconds into the current clip.
    float ClipTime() const { return clipTime; }

private:
    void Pose() const;

    int current = -1;
    float clipTime = 0;
    bool playing = false;
};

}  // namespace Engine
