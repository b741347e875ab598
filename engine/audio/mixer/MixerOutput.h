#pragma once

#include <optional>

namespace Engine {

class MixerChunk;

/// The sample format the output plays.
struct AudioFormat {
    int frequency = 44100;  // frames per second
    int channels = 2;       // per frame
    bool signed16 = true;   // signed 16-bit samples in the machine's byte order
};

/// SDL_mixer's output, on the sound card or on SDL's silent driver, and its mixer channels.
/// SDL_mixer keeps the state; this only speaks to it.
class MixerOutput {
public:
    /// Opens the output with `mixerChannels` channels: on the silent driver when `silent`, else
    /// on the sound card, falling back to the silent driver with one warning. nullopt after one
    /// error line when not even that opens.
    static std::optional<AudioFormat> Open(bool silent, int mixerChannels);
    /// Stops every channel and closes the output.
    static void Close();

    static int ChannelCount();
    static void SetChannelCount(int count);
    /// Plays `chunk` on `channel` once, or over and over with `loop`.
    static void Play(int channel, const MixerChunk& chunk, bool loop);
    /// Sets the volume of `channel`, 0 to 1.
    static void SetVolume(int channel, float volume);
    static void Halt(int channel);
    /// Holds every channel where it is (true) or lets them play on.
    static void SetPaused(bool paused);
    static int PausedChannels();

    /// Why the last call failed.
    static const char* LastError();
};

}  // namespace Engine
