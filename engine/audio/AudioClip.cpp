/*
 * Decodes sounds into the output's format and makes resampled copies for other pitches, so a pitch
 * change is built into the samples. Load opens the device before decoding, because frame counts
 * and lengths are worked out from the device's channels and frequency. GetLength and GetChunk with
 * a pitch both go through FindPitched, which rounds the pitch to a key, looks for a kept copy and
 * makes one if there is none. When it returns null, both use the original sound.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/mixer/MixerChunk.h"
#include "engine/audio/mixer/MixerOutput.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.1f;
constexpr float MAX_PITCH = 4.0f;

int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100.0f));
}

// Samples are interleaved, so stereo with 88200 samples has 44100 frames. Any other sample format
// counts as 0 frames, which makes the clip's length 0 too.
size_t FramesOf(const MixerChunk& chunk) {
    const auto channels = static_cast<size_t>(AudioDevice::Channels());
    return AudioDevice::IsSigned16() ? chunk.Samples().size() / channels : 0;
}

float SecondsOf(size_t frames) {
    return static_cast<float>(frames) / static_cast<float>(AudioDevice::Frequency());
}

// Linear interpolation between neighbouring frames: a higher pitch reads faster and so ends
// sooner, as a sped-up recording does.
void Resample(const MixerChunk& source, float pitch, std::vector<int16_t>& out) {
    const size_t channels = static_cast<size_t>(AudioDevice::Channels());
    const size_t frames = FramesOf(source);
    const int16_t* in = source.Samples().data();
    // 44100 frames at pitch 1.5 give 29400. At least one frame is kept, so an empty source yields
    // a single silent frame.
    const size_t outFrames =
        std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / pitch));
    out.assign(outFrames * channels, 0);
    if (frames == 0) {
        return;
    }
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        // For i = 1 at pitch 1.5 the position is 1.5, so the result is halfway between frames 1
        // and 2. Clamping to the last frame keeps i1 inside the source.
        const size_t i0 = std::min(static_cast<size_t>(position), frames - 1);
        const size_t i1 = std::min(i0 + 1, frames - 1);
        const double t = position - static_cast<double>(i0);
        for (size_t c = 0; c < channels; ++c) {
            const double v = in[i0 * channels + c] * (1.0 - t) + in[i1 * channels + c] * t;
            out[i * channels + c] = static_cast<int16_t>(std::lround(v));
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view bytes, const std::string& name) {
    if (!AudioDevice::Open()) {
        return nullptr;  // the device has said why, once
    }
    auto chunk = MixerChunk::Decode(bytes);
    if (!chunk) {
        Log::Error("AUDIO: {}: cannot decode ({})", name, MixerOutput::LastError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, std::move(chunk)));
}

// The length reads the chunk member, not the moved-from parameter, so chunk has to stay declared
// before length.
AudioClip::AudioClip(std::string clipName, std::unique_ptr<MixerChunk> decoded)
    : name(std::move(clipName)), chunk(std::move(decoded)), length(SecondsOf(FramesOf(*chunk))) {}

// Defined where MixerChunk is complete.
AudioClip::~AudioClip() = default;

// 1.234 becomes 1.23, 9 becomes 4 and a negative pitch 0.1.
float AudioClip::QuantizePitch(float pitch) {
    if (!std::isfinite(pitch)) {
        return 1.0f;
    }
    return static_cast<float>(PitchKey(std::clamp(pitch, MIN_PITCH, MAX_PITCH))) / 100.0f;
}

AudioClip::Pitched* AudioClip::FindPitched(float pitch) {
    const float q = QuantizePitch(pitch);
    const int key = PitchKey(q);
    if (key == 100 || !AudioDevice::IsOpen() || !AudioDevice::IsSigned16()) {
        return nullptr;
    }
    for (auto& p : pitched) {
        if (p->key == key) {
            return p.get();
        }
    }
    // Entries are held by pointer, so those already handed out stay valid when the vector grows.
    auto p = std::make_unique<Pitched>();
    p->key = key;
    Resample(*chunk, q, p->samples);
    p->chunk = MixerChunk::Wrap(p->samples);
    if (!p->chunk) {
        Log::Error("AUDIO: {}: cannot make a copy at pitch {} ({})", name, q,
                   MixerOutput::LastError());
        return nullptr;
    }
    pitched.push_back(std::move(p));
    return pitched.back().get();
}

float AudioClip::GetLength(float pitch) {
    const Pitched* p = FindPitched(pitch);
    return p ? SecondsOf(p->samples.size() / static_cast<size_t>(AudioDevice::Channels())) : length;
}

const MixerChunk& AudioClip::GetChunk(float pitch) {
    const Pitched* p = FindPitched(pitch);
    return p ? *p->chunk : *chunk;
}

}  // namespace Engine
