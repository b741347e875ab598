/*
 * Wraps a Mix_Chunk so that it is freed exactly once, whether SDL_mixer decoded it or it points at
 * the caller's samples.
 */
#include "engine/audio/mixer/MixerChunk.h"

#include <SDL_mixer.h>

namespace Engine {

std::unique_ptr<MixerChunk> MixerChunk::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close the stream, even when decoding fails.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    return chunk ? std::unique_ptr<MixerChunk>(new MixerChunk(chunk)) : nullptr;
}

std::unique_ptr<MixerChunk> MixerChunk::Wrap(std::span<int16_t> samples) {
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                         static_cast<Uint32>(samples.size_bytes()));
    return chunk ? std::unique_ptr<MixerChunk>(new MixerChunk(chunk)) : nullptr;
}

MixerChunk::~MixerChunk() {
    Mix_FreeChunk(chunk);
}

std::span<const int16_t> MixerChunk::Samples() const {
    // alen counts bytes, so 8 bytes give 4 samples, or 2 stereo frames.
    return {reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t)};
}

}  // namespace Engine
