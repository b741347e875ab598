/*
 * Owns the one mixer output of the process and hands out its channels. Open does the work once and
 * remembers success or failure in a shared State, which the other methods read. Until it has
 * succeeded, Frequency, Channels and IsSigned16 report the values that will be asked for, and
 * AcquireChannel returns -1.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int INITIAL_MIXER_CHANNELS = 32;

// busy[i] belongs to mixer channel i, so the vector and the mixer's channel count must change
// together. Once set, failed is not cleared, so a failed Open is not tried again.
struct State {
    bool silent = false;
    bool open = false;
    bool failed = false;
    int frequency = FREQUENCY;
    int channels = CHANNELS;
    Uint16 format = AUDIO_S16SYS;
    std::vector<bool> busy;
};

State& GetState() {
    static State state;
    return state;
}

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        return false;
    }
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) < 0) {
        // Undoes the initialisation so that a second attempt can start the subsystem with another
        // driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void UseSilentDriver() {
    // Override priority makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

}  // namespace

void AudioDevice::UseSilentDevice() {
    GetState().silent = true;
}

bool AudioDevice::Open() {
    State& s = GetState();
    if (s.open || s.failed) {
        return s.open;
    }
    if (s.silent) {
        UseSilentDriver();
    }
    if (!TryOpen()) {
        if (!s.silent) {
            Log::Warning("AUDIO: no audio output ({}); sounds play silently", SDL_GetError());
            UseSilentDriver();
        }
        // If the silent driver was the one that just failed, a second attempt is skipped;
        // otherwise this is the retry with it.
        if (s.silent || !TryOpen()) {
            Log::Error("AUDIO: cannot open even a silent output ({}); sounds are skipped",
                       SDL_GetError());
            s.failed = true;
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    // The mixer may have opened with other values than requested, and clip lengths and resampling
    // depend on the real ones.
    Mix_QuerySpec(&s.frequency, &s.format, &s.channels);
    Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
    s.busy.assign(INITIAL_MIXER_CHANNELS, false);
    s.open = true;
    return true;
}

bool AudioDevice::IsOpen() {
    return GetState().open;
}

void AudioDevice::Close() {
    State& s = GetState();
    if (!s.open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.busy.clear();
}

int AudioDevice::Frequency() {
    return GetState().frequency;
}
int AudioDevice::Channels() {
    return GetState().channels;
}
bool AudioDevice::IsSigned16() {
    return GetState().format == AUDIO_S16SYS;
}

// Takes the lowest free channel. With all 32 busy the count doubles to 64 and channel 32 is
// returned. A channel stays taken until ReleaseChannel, even if its sound has run out.
int AudioDevice::AcquireChannel() {
    State& s = GetState();
    if (!s.open) {
        return -1;
    }
    for (size_t i = 0; i < s.busy.size(); ++i) {
        if (!s.busy[i]) {
            s.busy[i] = true;
            return static_cast<int>(i);
        }
    }
    const size_t first = s.busy.size();
    s.busy.resize(first * 2, false);
    Mix_AllocateChannels(static_cast<int>(s.busy.size()));
    s.busy[first] = true;
    return static_cast<int>(first);
}

void AudioDevice::ReleaseChannel(int channel) {
    State& s = GetState();
    // Accepts -1, so a voice that never got a channel can be released like the others.
    if (!s.open || channel < 0 || static_cast<size_t>(channel) >= s.busy.size()) {
        return;
    }
    Mix_HaltChannel(channel);
    s.busy[static_cast<size_t>(channel)] = false;
}

}  // namespace Engine
