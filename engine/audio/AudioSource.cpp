/*
 * Plays one main sound and any number of overlapping one-shots, each as a Voice timed by the
 * real-time clock rather than by the mixer. Play and PlayOneShot fill in a voice and call Advance
 * at once; after that Update calls it to start delayed voices, restart loops and end those whose
 * time is up. An ended voice is reset, and an empty clip marks it as unused.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", clipPath);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

void AudioSource::Awake() {
    if (!clip && !clipPath.empty()) {
        clip = Resources::Load<AudioClip>(clipPath);
    }
    oneShots.reserve(8);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // Ending comes before the clip check, so calling this without a clip still stops the main
    // sound.
    End(main);
    if (!clip) {
        return;
    }
    const float now = Time::realtimeSinceStartup();
    main.clip = clip;
    main.pitch = AudioClip::QuantizePitch(pitch);
    main.volume = volume;
    main.start = now + std::max(seconds, 0.0f);
    main.length = clip->GetLength(main.pitch);
    main.loop = loop;
    Advance(main, now);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    const float now = Time::realtimeSinceStartup();
    Voice v;
    v.clip = oneShot;
    v.pitch = AudioClip::QuantizePitch(pitch);
    // Fixed here for the one-shot's whole life; Update passes later volume changes to the main
    // voice only.
    v.volume = volume * volumeScale;
    v.start = now;
    v.length = oneShot->GetLength(v.pitch);
    oneShots.push_back(std::move(v));
    Advance(oneShots.back(), now);
}

void AudioSource::Stop() {
    End(main);
    for (Voice& v : oneShots) {
        End(v);
    }
    oneShots.clear();
}

bool AudioSource::isPlaying() const {
    const float now = Time::realtimeSinceStartup();
    return IsAudible(main, now) || std::any_of(oneShots.begin(), oneShots.end(),
                                               [now](const Voice& v) { return IsAudible(v, now); });
}

void AudioSource::Update() {
    const float now = Time::realtimeSinceStartup();
    if (main.clip) {
        if (main.loop != loop) {
            // A loop switched off ends with the current round; one switched on carries on.
            main.loop = loop;
            // Start 10, length 4 and now 19 move the start to 18, so the sound ends at 22, when
            // the round in progress does.
            if (!loop && main.length > 0 && now > main.start) {
                main.start += main.length * std::floor((now - main.start) / main.length);
            }
        }
        main.volume = volume;
        Advance(main, now);
    }
    for (Voice& v : oneShots) {
        Advance(v, now);
    }
    std::erase_if(oneShots, [](const Voice& v) { return !v.clip; });
}

// A voice still waiting out its delay counts as audible, so isPlaying is true during the delay.
bool AudioSource::IsAudible(const Voice& v, float now) {
    return v.clip && (v.loop || now < v.start + v.length);
}

// Without a channel the voice still counts as started and runs its time in silence.
void AudioSource::Begin(Voice& v) {
    v.started = true;
    v.channel = AudioDevice::AcquireChannel();
    v.loopingChannel = v.loop;
    if (v.channel >= 0) {
        AudioDevice::SetVolume(v.channel, v.volume);
        AudioDevice::Play(v.channel, v.clip->GetChunk(v.pitch), v.loop);
    }
}

// Starts a voice whose delay has passed, keeps a loop going and ends a voice whose time is up.
void AudioSource::Advance(Voice& v, float now) {
    if (!v.clip || now < v.start) {
        return;
    }
    if (!v.started) {
        Begin(v);
    }
    if (v.loop && !v.loopingChannel && now >= v.start + v.length) {
        // Looping was switched on during a single round: start the loop where it ended.
        AudioDevice::ReleaseChannel(v.channel);
        // Start 10, length 4 and now 14.1 give 14, so the loop's rounds stay in step with the
        // first.
        v.start = v.length > 0 ? v.start + v.length * std::floor((now - v.start) / v.length) : now;
        Begin(v);
        return;
    }
    if (!IsAudible(v, now)) {
        End(v);
        return;
    }
    if (v.channel >= 0) {
        AudioDevice::SetVolume(v.channel, v.volume);
    }
}

// The channel is released before the reset drops the voice's hold on the clip, whose samples it
// may be playing.
void AudioSource::End(Voice& v) {
    if (v.channel >= 0) {
        AudioDevice::ReleaseChannel(v.channel);
    }
    v = Voice{};
}

}  // namespace Engine
