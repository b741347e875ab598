#pragma once

namespace Engine {

class MixerChunk;

/// The mixer output. A window's runtime opens it at start, anything else on first use; where no
/// sound card answers (or in headless runs and tests) a silent output stands in. Playing time is
/// kept by the frame clock, not by the output, so a silent run times its sounds exactly as a loud
/// one.
class AudioDevice {
public:
    /// Makes the next Open use the silent output (call before any sound is loaded).
    static void UseSilentDevice();
    /// Opens the output if needed; false (after one error line) when not even the silent one
    /// opens, and sounds are then skipped.
    static bool Open();
    static bool IsOpen();
    /// Closes the output; sounds still loaded must not be played afterwards.
    static void Close();

    /// Output sample rate, in frames per second, and channels per frame.
    static int Frequency();
    static int Channels();
    /// True when the samples are signed 16-bit in the machine's byte order.
    static bool IsSigned16();

    /// A mixer channel for one sound, growing the channel count when every one is busy; -1
    /// when the output is closed.
    static int AcquireChannel();
    /// Stops the channel and frees it.
    static void ReleaseChannel(int channel);
    /// Plays `chunk` on an acquired channel, once or with `loop` over and over.
    static void Play(int channel, const MixerChunk& chunk, bool loop);
    /// Sets an acquired channel's volume, 0 to 1.
    static void SetVolume(int channel, float volume);
    /// Holds every sound where it is while the application is in the background (true).
    static void SetPaused(bool paused);
    /// How many sounding channels SetPaused holds.
    static int PausedChannels();
};

}  // namespace Engine
