#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Frame times of a run (swap to swap) and the time spent in each phase of the frames.
/// Times go into a fixed histogram of 20 µs bins up to 1 s plus one overflow bin, so
/// recording never allocates however long the run is; percentiles are bin midpoints.
class FrameStats {
public:
    enum class Phase { Update, Render, ShadowPass, COUNT };

    static constexpr int64_t BIN_MICROSECONDS = 20;
    static constexpr double BIN_SECONDS = BIN_MICROSECONDS * 1e-6;
    static constexpr int BINS = 50000;

    FrameStats();

    /// Records one frame that took `seconds` from the previous swap to its own.
    void AddFrame(double seconds);
    /// Adds `seconds` spent in `phase` to the run's total of that phase.
    void AddPhase(Phase phase, double seconds);

    int FrameCount() const { return frames; }
    /// The frame time below which a share `p` (0..1) of the frames lie (nearest rank); 0
    /// without frames.
    double Percentile(double p) const;
    double Worst() const { return worst; }
    /// The share of the summed frame time spent in `phase`; 0 without frames.
    double Share(Phase phase) const;
    /// The lines --stats prints: frame times, phase shares and `peakKilobytes`.
    std::string Report(long peakKilobytes) const;

    /// The process's peak resident set so far, in kilobytes (0 where it cannot be read).
    static long PeakResidentKilobytes();

private:
    std::vector<uint32_t> bins;  // BINS + 1: the last one holds everything longer
    int frames = 0;
    double total = 0;
    double worst = 0;
    std::array<double, static_cast<size_t>(Phase::COUNT)> phases{};
};

}  // namespace Engine
