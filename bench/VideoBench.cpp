// The video player's two halves on the widget-sized clip (584x660, H.264 main profile) and on
// a shipped cross-promotion clip (292x330):
// the decode thread's work per frame (demux, decode, convert to RGBA bottom-up), and the
// main thread's per frame (taking the due frame into the texture). The second is what a
// game frame pays; the renderer's texture upload comes on top, in the GL backend.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoStream.h"
#include "engine/video/ffmpeg/FfmpegDecoder.h"

namespace {

std::shared_ptr<Engine::VideoClip> Clip(const char* path) {
    const std::string file = std::string(FROSTING_SOURCE_DIR) + "/" + path;
    std::string error;
    return Engine::VideoClip::ReadFile(file, path, error);
}

void BM_VideoDecodeFramePerWorker(benchmark::State& state, const char* path) {
    const auto clip = Clip(path);
    Engine::FfmpegDecoder decoder;
    std::string error;
    if (!clip || !decoder.Open(clip->GetBytes(), error)) {
        state.SkipWithError("the clip does not open");
        return;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(decoder.Width()) * decoder.Height() * 4);
    double time = 0;
    for (auto _ : state) {
        if (decoder.Decode(rgba.data(), time, error) != Engine::FfmpegDecoder::Status::Frame) {
            decoder.Rewind(error);  // one frame a pass pays for the seek as well
            decoder.Decode(rgba.data(), time, error);
        }
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_VideoDecodeFramePerWorker, widget, "tests/fixtures/video/widget.mp4")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_VideoDecodeFramePerWorker, sprinkle_town,
                  "assets/XPromo/Mini/SprinkleTown.mp4")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_VideoUploadFrameOnMainThread(benchmark::State& state, const char* path) {
    const auto clip = Clip(path);
    std::string error;
    auto stream = clip ? Engine::VideoStream::Open(clip, error) : nullptr;
    if (!stream) {
        state.SkipWithError("the clip does not open");
        return;
    }
    stream->SetLooping(true);
    Engine::Texture texture(stream->Width(), stream->Height());
    double time = 0;
    for (auto _ : state) {
        // The decode thread fills the ring meanwhile, so only the main thread's part is timed.
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
        time += 1.0 / 30;
        const auto start = std::chrono::steady_clock::now();
        stream->Present(time, texture, true);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // 1 when every timed call took a new frame into the texture.
    state.counters["framesPerCall"] =
        benchmark::Counter(texture.revision, benchmark::Counter::kAvgIterations);
}
// A fixed count: each call is microseconds of manual time after a sleep of milliseconds.
BENCHMARK_CAPTURE(BM_VideoUploadFrameOnMainThread, widget, "tests/fixtures/video/widget.mp4")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_VideoUploadFrameOnMainThread, sprinkle_town,
                  "assets/XPromo/Mini/SprinkleTown.mp4")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
