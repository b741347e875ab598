/*
 * Opens, drives and closes SDL_mixer's single global output, which holds all the state. Open comes
 * first and settles the driver and the format; the channel calls then act on the mixer it opened,
 * and Close undoes it.
 */
#include "engine/audio/mixer/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer/MixerChunk.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        return false;
    }
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) < 0) {
        // Balances the successful init above. SDL picks its driver when the audio subsystem
        // starts, so it must be down for a second attempt to use the silent one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void UseSilentDriver() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

}  // namespace

std::optional<AudioFormat> MixerOutput::Open(bool silent, int mixerChannels) {
    if (silent) {
        UseSilentDriver();
    }
    if (!TryOpen()) {
        if (!silent) {
            Log::Warning("AUDIO: no audio output ({}); sounds play silently", SDL_GetError());
            UseSilentDriver();
        }
        // With `silent` set, the first attempt already used the silent driver, so there is no
        // retry.
        if (silent || !TryOpen()) {
            Log::Error("AUDIO: cannot open even a silent output ({}); sounds are skipped",
                       SDL_GetError());
            return std::nullopt;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    AudioFormat format;
    Uint16 sampleFormat = AUDIO_S16SYS;
    // Reports what the mixer actually runs with, which may differ from the format requested.
    Mix_QuerySpec(&format.frequency, &sampleFormat, &format.channels);
    format.signed16 = sampleFormat == AUDIO_S16SYS;
    Mix_AllocateChannels(mixerChannels);
    return format;
}

void MixerOutput::Close() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::ChannelCount() {
    // A negative count changes nothing and returns the current number.
    return Mix_AllocateChannels(-1);
}

void MixerOutput::SetChannelCount(int count) {
    Mix_AllocateChannels(count);
}

void MixerOutput::Play(int channel, const MixerChunk& chunk, bool loop) {
    // SDL_mixer counts extra repeats: 0 plays once, -1 loops until halted.
    Mix_PlayChannel(channel, chunk.chunk, loop ? -1 : 0);
}

void MixerOutput::SetVolume(int channel, float volume) {
    // Clamped because SDL_mixer takes a negative volume as a query; 0.5 becomes 64 of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerOutput::Halt(int channel) {
    Mix_HaltChannel(channel);
}

void MixerOutput::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int MixerOutput::PausedChannels() {
    return Mix_Paused(-1);
}

const char* MixerOutput::LastError() {
    return Mix_GetError();
}

}  // namespace Engine
