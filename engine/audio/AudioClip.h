#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class MixerChunk;

/// A decoded sound (WAV or OGG), in the output's format. Loaded through
/// Resources::Load<AudioClip>("Audio/…"), which tries .ogg, then .wav.
class AudioClip {
public:
    /// Decodes the bytes of a sound file; nullptr with one error line when it cannot.
    static std::shared_ptr<AudioClip> Load(std::string_view bytes, const std::string& name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& GetName() const { return name; }
    /// Seconds the clip lasts at its own pitch.
    float GetLength() const { return length; }
    /// Seconds it lasts when played at `pitch`.
    float GetLength(float pitch);
    /// The samples to play at `pitch`; other pitches are resampled once and kept.
    const MixerChunk& GetChunk(float pitch);

    /// The pitch actually used for a requested one (pitches are kept in steps of 1/100).
    static float QuantizePitch(float pitch);

private:
    AudioClip(std::string name, std::unique_ptr<MixerChunk> chunk);
    struct Pitched {
        int key = 0;
        std::vector<int16_t> samples;
        std::unique_ptr<MixerChunk> chunk;
    };
    Pitched* FindPitched(float pitch);

    std::string name;
    std::unique_ptr<MixerChunk> chunk;
    float length = 0;
    std::vector<std::unique_ptr<Pitched>> pitched;
};

}  // namespace Engine
