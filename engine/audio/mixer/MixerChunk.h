#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct Mix_Chunk;

namespace Engine {

/// Samples SDL_mixer can play, in the output's format: decoded from a file, or samples the
/// caller keeps.
class MixerChunk {
public:
    /// Decodes the bytes of a WAV or OGG file (copied into the chunk); nullptr when it cannot
    /// (MixerOutput::LastError says why).
    static std::unique_ptr<MixerChunk> Decode(std::string_view bytes);
    /// Plays `samples` where they are: they must outlive the chunk. nullptr when it cannot.
    static std::unique_ptr<MixerChunk> Wrap(std::span<int16_t> samples);
    ~MixerChunk();
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;

    /// The data as 16-bit samples, channels interleaved (what they mean when the output is
    /// signed 16-bit).
    std::span<const int16_t> Samples() const;

private:
    friend class MixerOutput;
    explicit MixerChunk(Mix_Chunk* decoded) : chunk(decoded) {}

    Mix_Chunk* chunk;
};

}  // namespace Engine
