#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class AudioClip;

/// Plays clips on its object: one main clip (Play, PlayDelayed, looping) and any number of
/// overlapping one-shots. Playing time runs on the real-time clock (unaffected by the time
/// scale), so isPlaying turns false when the clip's length has passed, with or without an
/// audible output. Switching the source off stops everything.
class AudioSource : public Component {
public:
    AudioSource() = default;

    /// The main clip; a prefab names it by resource path in `clipPath`.
    std::shared_ptr<AudioClip> clip;
    std::string clipPath;
    float volume = 1.0f;
    /// Playback speed and pitch together: 2 plays an octave up in half the time.
    float pitch = 1.0f;
    bool loop = false;
    /// Starts the main clip whenever the source becomes active.
    bool playOnAwake = true;

    /// Starts the main clip from its beginning now.
    void Play();
    /// Starts the main clip after `seconds` of real time; it counts as playing meanwhile.
    void PlayDelayed(float seconds);
    /// Plays a clip once at this source's pitch, over whatever is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot.
    void Stop();
    /// True while the main clip or a one-shot is playing (or waiting for its delay).
    bool isPlaying() const;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float pitch = 1.0f;
        float volume = 1.0f;
        float start = 0;
        float length = 0;
        bool loop = false;
        bool loopingChannel = false;
        bool started = false;
        int channel = -1;
    };
    static bool IsAudible(const Voice& v, float now);
    void Begin(Voice& v);
    void Advance(Voice& v, float now);
    static void End(Voice& v);

    Voice main;
    std::vector<Voice> oneShots;
};

}  // namespace Engine
