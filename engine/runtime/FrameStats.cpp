/*
 * Collects frame times in a histogram and phase times in running sums, then turns them into
 * percentiles and shares for a text report. Percentiles are approximate to a bin, while the worst
 * frame is kept exactly.
 */
#include "engine/runtime/FrameStats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace Engine {

FrameStats::FrameStats() : bins(BINS + 1, 0) {}

void FrameStats::AddFrame(double seconds) {
    seconds = std::clamp(seconds, 0.0, 1e6);
    // Whole microseconds, so that 10 ms does not land a bin low through 0.01 / 20e-6 rounding.
    const auto micros = static_cast<int64_t>(std::round(seconds * 1e6));
    // 10 ms is 10000 µs and lands in bin 500; from 1 s upwards a frame goes into the overflow bin.
    ++bins[micros < BINS * BIN_MICROSECONDS ? static_cast<size_t>(micros / BIN_MICROSECONDS)
                                            : static_cast<size_t>(BINS)];
    ++frames;
    total += seconds;
    worst = std::max(worst, seconds);
}

void FrameStats::AddPhase(Phase phase, double seconds) {
    phases[static_cast<size_t>(phase)] += seconds;
}

double FrameStats::Percentile(double p) const {
    if (frames == 0) {
        return 0;
    }
    // Nearest rank, counted from 1: with 10 frames, p = 0.95 gives ceil(9.5) = 10, the slowest
    // frame. The lower limit makes p = 0 mean the fastest one.
    const auto rank = static_cast<uint64_t>(
        std::max(1.0, std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(frames))));
    uint64_t seen = 0;
    for (int i = 0; i < BINS; ++i) {
        seen += bins[static_cast<size_t>(i)];
        if (seen >= rank) {
            // A midpoint can exceed every recorded time: a single 10 ms frame has the midpoint
            // 10.01 ms, so the result is capped at the worst.
            return std::min((i + 0.5) * BIN_SECONDS, worst);
        }
    }
    return worst;  // in the overflow bin: only the longest is known exactly
}

double FrameStats::Share(Phase phase) const {
    return total > 0 ? phases[static_cast<size_t>(phase)] / total : 0.0;
}

std::string FrameStats::Report(long peakKilobytes) const {
    constexpr double MS = 1000;
    return fmt::format(
        "frames {}: median {:.2f} ms, p95 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n"
        "time in update {:.0f}%, rendering {:.0f}% (shadow pass {:.0f}%)\n"
        "peak resident memory {:.1f} MB\n",
        frames, Percentile(0.5) * MS, Percentile(0.95) * MS, Percentile(0.99) * MS, worst * MS,
        Share(Phase::Update) * 100, Share(Phase::Render) * 100, Share(Phase::ShadowPass) * 100,
        static_cast<double>(peakKilobytes) / 1024);
}

long FrameStats::PeakResidentKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0;
    }
    return usage.ru_maxrss;  // kilobytes on Linux and Android
}

}  // namespace Engine
