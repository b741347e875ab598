/*
 * Keeps the state of the one mixer output and hands out its channels, passing the sounding itself
 * on to MixerOutput. Open must succeed before AcquireChannel gives a usable channel; that channel
 * is then played and set by number until ReleaseChannel marks it free. The state sits in a Global,
 * and its busy list has one flag per mixer channel, so the two counts must grow together.
 */
#include "engine/audio/AudioDevice.h"

#include <vector>

#include "engine/audio/mixer/MixerOutput.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

constexpr int INITIAL_MIXER_CHANNELS = 32;

struct State {
    bool silent = false;
    bool open = false;
    bool failed = false;
    AudioFormat format;
    std::vector<bool> busy;
};

State& GetState() {
    static Global<State> state;
    return *state;
}

}  // namespace

void AudioDevice::UseSilentDevice() {
    GetState().silent = true;
}

bool AudioDevice::Open() {
    State& s = GetState();
    // A failed open is remembered, so later calls return false without trying the output again.
    if (s.open || s.failed) {
        return s.open;
    }
    const auto format = MixerOutput::Open(s.silent, INITIAL_MIXER_CHANNELS);
    if (!format) {
        s.failed = true;
        return false;
    }
    s.format = *format;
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
    MixerOutput::Close();
    // The format is kept, so Frequency and Channels still answer with the last output's values.
    s.open = false;
    s.busy.clear();
}

int AudioDevice::Frequency() {
    return GetState().format.frequency;
}
int AudioDevice::Channels() {
    return GetState().format.channels;
}
bool AudioDevice::IsSigned16() {
    return GetState().format.signed16;
}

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
    // With all 32 channels busy the list doubles to 64 and channel 32 is handed out, the first of
    // the new ones.
    const size_t first = s.busy.size();
    s.busy.resize(first * 2, false);
    MixerOutput::SetChannelCount(static_cast<int>(s.busy.size()));
    s.busy[first] = true;
    return static_cast<int>(first);
}

void AudioDevice::ReleaseChannel(int channel) {
    State& s = GetState();
    if (!s.open || channel < 0 || static_cast<size_t>(channel) >= s.busy.size()) {
        return;
    }
    MixerOutput::Halt(channel);
    s.busy[static_cast<size_t>(channel)] = false;
}

void AudioDevice::Play(int channel, const MixerChunk& chunk, bool loop) {
    MixerOutput::Play(channel, chunk, loop);
}

void AudioDevice::SetVolume(int channel, float volume) {
    MixerOutput::SetVolume(channel, volume);
}

void AudioDevice::SetPaused(bool paused) {
    if (GetState().open) {
        MixerOutput::SetPaused(paused);
    }
}

int AudioDevice::PausedChannels() {
    return GetState().open ? MixerOutput::PausedChannels() : 0;
}

}  // namespace Engine
