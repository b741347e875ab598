#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What one frame did, so that a slow frame can be traced to its cause.
struct FrameNote {
    /// The scene on top and the level being played (0: none); the name is copied when kept.
    std::string_view scene;
    int level = 0;
    /// Seconds in the update, in rendering and in its shadow pass.
    double update = 0, render = 0, shadow = 0;
    int drawCalls = 0;
    int64_t triangles = 0;
    /// GPU programs built and textures uploaded during the frame.
    int programsBuilt = 0;
    int textureUploads = 0;
    uint64_t uploadedBytes = 0;
    /// The picture showed the splash whole: the game starting, not yet play.
    bool startUp = false;
};

/// Frame times of a run (swap to swap) and the time spent in each phase of the frames.
/// Times go into a fixed histogram of 20 µs bins up to 1 s plus one overflow bin, so
/// recording never allocates however long the run is; percentiles are bin midpoints.
class FrameStats {
public:
    enum class Phase { Update, Render, ShadowPass, COUNT };

    static constexpr int64_t BIN_MICROSECONDS = 20;
    static constexpr double BIN_SECONDS = BIN_MICROSECONDS * 1e-6;
    static constexpr int BINS = 50000;
    /// How many of the slowest frames the report describes.
    static constexpr int KEPT_WORST = 3;

    FrameStats();

    /// Records one frame that took `seconds` from the previous swap to its own, and the time
    /// its note gives each phase; `note` is kept while the frame is among the KEPT_WORST
    /// slowest. Start-up frames are only counted apart: the player watches a still picture,
    /// not the game.
    void AddFrame(double seconds, const FrameNote& note = {});

    int FrameCount() const { return frames; }
    int StartUpFrameCount() const { return startUpFrames; }
    /// The frame time below which a share `p` (0..1) of the frames lie (nearest rank); 0
    /// without frames.
    double Percentile(double p) const;
    double Worst() const { return worst; }
    /// The share of the summed frame time spent in `phase`; 0 without frames.
    double Share(Phase phase) const;
    /// The lines --stats prints: frame times, phase shares, the slowest frames and
    /// `peakKilobytes`.
    std::string Report(long peakKilobytes) const;

    /// The process's peak resident set so far, in kilobytes (0 where it cannot be read).
    static long PeakResidentKilobytes();

    /// A frame among the slowest: its time, its number, when it began (seconds into the run).
    struct Slow {
        double seconds = 0;
        int frame = 0;
        double at = 0;
        FrameNote note;
        std::array<char, 48> scene{};
    };
    /// The slowest frames, slowest first (as many as were recorded, up to KEPT_WORST).
    const std::vector<Slow>& Slowest() const { return slowest; }

private:
    void Keep(double seconds, const FrameNote& note);

    std::vector<uint32_t> bins;  // BINS + 1: the last one holds everything longer
    int frames = 0;
    double total = 0;
    int startUpFrames = 0;
    double startUpTotal = 0, startUpWorst = 0;
    double worst = 0;
    std::vector<Slow> slowest;  // capacity KEPT_WORST, reserved up front
    std::array<double, static_cast<size_t>(Phase::COUNT)> phases{};
};

}  // namespace Engine
