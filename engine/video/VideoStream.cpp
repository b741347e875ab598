/*
 * Decodes a clip on a worker thread into a ring of timed frames and hands them to the main thread.
 * Open decodes the first frame and starts Run, which fills the slot after the queued ones, while
 * Present takes frames from the head. One mutex guards the ring and flags, and one condition
 * variable signals changes in both directions. Decoding and rewinding happen outside the lock, so
 * Run compares `generation` afterwards to notice a Restart.
 */
#include "engine/video/VideoStream.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/ffmpeg/FfmpegDecoder.h"

namespace Engine {

std::unique_ptr<VideoStream> VideoStream::Open(std::shared_ptr<const VideoClip> clip,
                                               std::string& error) {
    auto decoder = std::make_unique<FfmpegDecoder>();
    if (!decoder->Open(clip->GetBytes(), error)) {
        return nullptr;
    }
    std::unique_ptr<VideoStream> stream(new VideoStream(std::move(clip), std::move(decoder)));
    double time = 0;
    const auto status = stream->decoder->Decode(stream->ring[0].pixels.data(), time, error);
    if (status != FfmpegDecoder::Status::Frame) {
        if (status == FfmpegDecoder::Status::End) {
            error = "no picture in the clip";
        }
        return nullptr;
    }
    // No lock is needed before the thread exists. The slot keeps its default time of 0, so the
    // first frame is due at once whatever stamp the decoder gave it.
    stream->count = 1;
    stream->worker = std::thread(&VideoStream::Run, stream.get());
    return stream;
}

VideoStream::VideoStream(std::shared_ptr<const VideoClip> source,
                         std::unique_ptr<FfmpegDecoder> opened)
    : clip(std::move(source)),
      decoder(std::move(opened)),
      width(decoder->Width()),
      height(decoder->Height()),
      duration(decoder->Duration()) {
    for (Slot& slot : ring) {
        // Every slot gets its full size up front, because Decode is handed a bare pointer to the
        // pixels.
        slot.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    }
}

VideoStream::~VideoStream() {
    {
        // Setting the flag under the lock keeps the worker from missing it between its test and
        // its sleep. The lock must be released before join, since the worker needs it to wake.
        std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

// Does not revive a pass that has already ended; that takes Restart.
void VideoStream::SetLooping(bool value) {
    std::lock_guard lock(mutex);
    looping = value;
}

void VideoStream::Restart() {
    std::lock_guard lock(mutex);
    ++generation;
    head = 0;
    count = 0;
    ended = false;
    changed.notify_all();
}

void VideoStream::Run() {
    std::unique_lock lock(mutex);
    uint32_t current = generation;
    double passStart = 0;
    double lastTime = 0;
    int passFrames = 1;  // Open decoded the first one
    for (;;) {
        // Sleeps while the ring is full or the pass has ended, until Pop, Restart or the
        // destructor wakes it.
        changed.wait(lock, [&] {
            return closing || generation != current || (!ended && count < RING_FRAMES);
        });
        if (closing) {
            return;
        }
        std::string error;
        if (generation != current) {
            current = generation;
            lock.unlock();
            const bool rewound = decoder->Rewind(error);
            lock.lock();
            passStart = lastTime = 0;
            passFrames = 0;
            // If another Restart came during the rewind, its result no longer matters and the loop
            // rewinds again.
            if (!rewound && generation == current) {
                Log::Error("VIDEO: {}: {}", clip->GetName(), error);
                ended = true;
                // With an empty ring and an end time of 0, the next Present reports Ended.
                endTime = 0;
                changed.notify_all();
            }
            continue;
        }
        // The slot after the visible ones: the main thread does not touch it.
        Slot& slot = ring[static_cast<size_t>((head + count) % RING_FRAMES)];
        const bool loopAtEnd = looping;
        // The slot stays right while unlocked, because Pop moves the head up and the count down:
        // head 1 with count 2 means slot 3, and so does head 2 with count 1.
        lock.unlock();
        double time = 0;
        const auto status = decoder->Decode(slot.pixels.data(), time, error);
        if (status == FfmpegDecoder::Status::Error) {
            Log::Error("VIDEO: {}: {}, playback ends there", clip->GetName(), error);
        }
        // A pass lasts until its stated end or the end of its last frame, whichever is later. From
        // 0, a duration of 5.0 and a last frame at 4.98 lasting 0.04 give 5.02, where the next
        // pass begins.
        const double passEnd = std::max(passStart + duration, lastTime + decoder->FrameDuration());
        // A pass that gave no frame is not repeated, or the thread would rewind forever.
        const bool newPass = status == FfmpegDecoder::Status::End && loopAtEnd && passFrames > 0;
        const bool rewound = newPass && decoder->Rewind(error);
        lock.lock();
        if (generation != current) {
            continue;  // restarted meanwhile: this frame belongs to the old pass
        }
        if (status == FfmpegDecoder::Status::Frame) {
            slot.time = lastTime = passStart + time;
            ++count;
            ++passFrames;
        } else if (rewound) {
            passStart = passEnd;
            passFrames = 0;
        } else {
            // Reached at the end without looping, on a decode error or after a failed rewind.
            // Frames already queued are still shown.
            ended = true;
            endTime = passEnd;
        }
        changed.notify_all();
    }
}

// Relies on Present having skipped outdated frames first, so with two queued the second is later
// than `time`. A single frame still in the future means there is nothing new to show.
bool VideoStream::IsDueFrameKnown(double time) const {
    // The due frame is the last one stamped at or before `time`; it is known once a later
    // frame is in, or the pass has ended.
    return count >= 2 || ended || (count == 1 && ring[static_cast<size_t>(head)].time > time);
}

// The caller holds the lock and has checked that the ring is not empty. The wake-up tells the
// worker that a slot is free.
void VideoStream::Pop() {
    head = (head + 1) % RING_FRAMES;
    --count;
    changed.notify_all();
}

VideoStream::Progress VideoStream::Present(double time, Texture& texture, bool waitForFrame) {
    std::unique_lock lock(mutex);
    // Fixed once, so repeated wake-ups do not prolong the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(MAX_WAIT_SECONDS);
    for (;;) {
        // With frames at 0.00, 0.04 and 0.08 and a time of 0.05, the first is dropped and 0.04 is
        // left at the head.
        while (count >= 2 && ring[static_cast<size_t>((head + 1) % RING_FRAMES)].time <= time) {
            Pop();  // skipped: a later frame is already due
        }
        if (!waitForFrame || IsDueFrameKnown(time)) {
            break;
        }
        // Releases the mutex while waiting, so the worker can add a frame; the loop then checks
        // again which one is due.
        if (changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            if (!reportedLate) {
                reportedLate = true;
                Log::Warning("VIDEO: {}: decoding fell behind, showing the latest frame",
                             clip->GetName());
            }
            break;
        }
    }
    Slot& due = ring[static_cast<size_t>(head)];
    // When nothing is due, the texture keeps its picture.
    if (count > 0 && due.time <= time) {
        if (texture.pixels.size() == due.pixels.size()) {
            due.pixels.swap(texture.pixels);
        } else {
            texture.pixels = due.pixels;  // someone resized the texture: the slot keeps its own
        }
        texture.MarkChanged();
        Pop();
    }
    // An empty ring is not enough: the last frame also gets its full time. In a 2 s clip whose
    // last frame is stamped 1.96, Ended comes at 2.0.
    return ended && count == 0 && time >= endTime ? Progress::Ended : Progress::Playing;
}

}  // namespace Engine
