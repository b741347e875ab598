#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class FfmpegDecoder;
class Texture;
class VideoClip;

/// A clip being decoded on its own thread into a small ring of RGBA frames, each stamped with
/// its time on the player's clock (passes of a looping clip follow one another on it).
///
/// The decode thread fills free slots in order; the main thread takes the frame due at the
/// player's time and swaps its pixels with the texture's (no copy, no allocation: the slot
/// keeps the texture's old buffer for the next frame). Restart empties the ring and bumps
/// the generation, so frames of an earlier pass that were in flight are dropped.
/// Lifetime: the destructor stops and joins the thread; the clip is held until then.
class VideoStream {
public:
    static constexpr int RING_FRAMES = 4;

    /// What Present found at the given time.
    enum class Progress { Playing, Ended };

    /// Opens the clip and decodes its first frame before the thread starts, so a clip that is
    /// not a video, or is cut short before its first picture, fails here; nullptr with `error`.
    static std::unique_ptr<VideoStream> Open(std::shared_ptr<const VideoClip> clip,
                                             std::string& error);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Seconds one pass lasts, by the container (or the frames when it does not say).
    double Duration() const { return duration; }

    /// Whether the thread goes on with a new pass at the end; read at the end of each pass.
    void SetLooping(bool value);
    /// Back to the first frame at time 0 (main thread).
    void Restart();
    /// Puts the frame due at `time` into `texture` (of Width x Height) if it is not there
    /// yet. With `waitForFrame` it waits, at most `MAX_WAIT_SECONDS`, until the due frame is
    /// known, so the frame shown at a time never depends on the decoder's speed.
    Progress Present(double time, Texture& texture, bool waitForFrame);

    static constexpr double MAX_WAIT_SECONDS = 2.0;

private:
    struct Slot {
        std::vector<uint8_t> pixels;
        double time = 0;
    };

    VideoStream(std::shared_ptr<const VideoClip> clip, std::unique_ptr<FfmpegDecoder> decoder);
    void Run();
    bool IsDueFrameKnown(double time) const;
    void Pop();

    std::shared_ptr<const VideoClip> clip;
    std::unique_ptr<FfmpegDecoder> decoder;
    int width = 0;
    int height = 0;
    double duration = 0;

    // Shared between the threads, under `mutex`.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::array<Slot, RING_FRAMES> ring;
    int head = 0;
    int count = 0;
    uint32_t generation = 0;
    bool looping = false;
    bool ended = false;  // the pass of this generation decoded its last frame
    double endTime = 0;
    bool closing = false;
    bool reportedLate = false;

    std::thread worker;
};

}  // namespace Engine
