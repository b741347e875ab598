/*
 * Gathers the frame times of a run and turns them into a printed report. AddFrame sends start-up
 * frames to totals of their own; a frame of play goes to the list of slowest frames, the phase
 * sums and the histogram, and only then into the running count and total. Percentile and Share
 * read those sums without changing them, so Report can be called at any point in a run.
 */
#include "engine/runtime/FrameStats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

FrameStats::FrameStats() : bins(BINS + 1, 0) {
    slowest.reserve(KEPT_WORST);
}

void FrameStats::AddFrame(double seconds, const FrameNote& note) {
    // The lower bound keeps the bin index from going negative, the upper one keeps the microsecond
    // count well inside int64_t.
    seconds = std::clamp(seconds, 0.0, 1e6);
    if (note.startUp) {
        ++startUpFrames;
        startUpTotal += seconds;
        startUpWorst = std::max(startUpWorst, seconds);
        return;
    }
    // Must run before frames and total grow: the first frame of a run is then number 0 and begins
    // at 0 s.
    Keep(seconds, note);
    phases[static_cast<size_t>(Phase::Update)] += note.update;
    phases[static_cast<size_t>(Phase::Render)] += note.render;
    phases[static_cast<size_t>(Phase::ShadowPass)] += note.shadow;
    // Whole microseconds, so that 10 ms does not land a bin low through 0.01 / 20e-6 rounding.
    const auto micros = static_cast<int64_t>(std::round(seconds * 1e6));
    ++bins[micros < BINS * BIN_MICROSECONDS ? static_cast<size_t>(micros / BIN_MICROSECONDS)
                                            : static_cast<size_t>(BINS)];
    ++frames;
    total += seconds;
    worst = std::max(worst, seconds);
}

void FrameStats::Keep(double seconds, const FrameNote& note) {
    if (static_cast<int>(slowest.size()) == KEPT_WORST) {
        if (seconds <= slowest.back().seconds) {
            return;
        }
        slowest.pop_back();
    }
    // Numbered and timed from the run's start, start-up included.
    Slow slow{seconds, frames + startUpFrames, total + startUpTotal, note, {}};
    // At most 47 characters are copied, so the zero-filled array keeps its closing zero.
    const size_t length = std::min(note.scene.size(), slow.scene.size() - 1);
    std::copy_n(note.scene.data(), length, slow.scene.data());
    // The view points at the caller's text, which may be gone by the time of the report; the copy
    // is what gets read.
    slow.note.scene = {};
    // Finds the first strictly shorter frame, so of two equal times the earlier frame stays ahead.
    const auto at = std::find_if(slowest.begin(), slowest.end(),
                                 [seconds](const Slow& s) { return s.seconds < seconds; });
    slowest.insert(at, slow);
}

double FrameStats::Percentile(double p) const {
    if (frames == 0) {
        return 0;
    }
    // Ranks count from 1: p95 of 10 frames is ceil(9.5), the 10th shortest, and p = 0 still asks
    // for the 1st.
    const auto rank = static_cast<uint64_t>(
        std::max(1.0, std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(frames))));
    uint64_t seen = 0;
    for (int i = 0; i < BINS; ++i) {
        seen += bins[static_cast<size_t>(i)];
        if (seen >= rank) {
            // A midpoint can lie above every recorded time: a lone 10 ms frame falls in bin 500,
            // whose midpoint is 10.01 ms, and the cap returns 10 ms.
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
    std::string out = fmt::format(
        "frames {}: median {:.2f} ms, p95 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n"
        "time in update {:.0f}%, rendering {:.0f}% (shadow pass {:.0f}%)\n",
        frames, Percentile(0.5) * MS, Percentile(0.95) * MS, Percentile(0.99) * MS, worst * MS,
        Share(Phase::Update) * 100, Share(Phase::Render) * 100, Share(Phase::ShadowPass) * 100);
    if (startUpFrames > 0) {
        fmt::format_to(std::back_inserter(out),
                       "start-up behind the splash: {} frames, {:.2f} ms, the longest {:.2f} ms\n",
                       startUpFrames, startUpTotal * MS, startUpWorst * MS);
    }
    for (const Slow& s : slowest) {
        const FrameNote& n = s.note;
        fmt::format_to(std::back_inserter(out),
                       "slow frame {:.2f} ms: frame {} at {:.1f} s, scene {}, level {}; update "
                       "{:.2f} ms, render {:.2f} ms (shadow {:.2f} ms), {} draws, {} triangles, "
                       "{} programs built, {} textures uploaded ({:.1f} MB)\n",
                       s.seconds * MS, s.frame, s.at, s.scene[0] ? s.scene.data() : "-", n.level,
                       n.update * MS, n.render * MS, n.shadow * MS, n.drawCalls, n.triangles,
                       n.programsBuilt, n.textureUploads,
                       static_cast<double>(n.uploadedBytes) / (1024 * 1024));
    }
    fmt::format_to(std::back_inserter(out), "peak resident memory {:.1f} MB\n",
                   static_cast<double>(peakKilobytes) / 1024);
    return out;
}

long FrameStats::PeakResidentKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0;
    }
    return usage.ru_maxrss;  // kilobytes on Linux and Android
}

}  // namespace Engine
