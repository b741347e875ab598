/*
 * Decodes short clips straight through the decoder, with no player around it, and checks picture
 * size, frame times, frame order and the refusal of oversized pictures. DecodePass is the shared
 * loop: it calls Decode into one RGBA buffer until the status is no longer Frame. The
 * parameterised test runs two passes with a Rewind between them, and the pixel test identifies the
 * pictures through TinyFrameIn. The limit test opens its clips in forked children as well, so that
 * the peak memory of one opening can be measured apart from the test process.
 */
#include "engine/video/ffmpeg/FfmpegDecoder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/engine/video/VideoClips.h"

namespace VideoTest {
namespace {

using Engine::FfmpegDecoder;

// The expected duration is the product of the last two fields: 10 frames of 0.1 s and 30 frames of
// 1/30 s both make a clip of 1 s.
struct ClipCase {
    const char* file;
    int width, height, frames;
    double frameSeconds;
};

class FfmpegDecoderTest : public ::testing::TestWithParam<ClipCase> {};

/// Every frame of one pass with its time.
std::vector<double> DecodePass(FfmpegDecoder& decoder, std::vector<uint8_t>& rgba,
                               std::vector<int>* tinyFrames = nullptr) {
    std::vector<double> times;
    std::string error;
    double time = 0;
    FfmpegDecoder::Status status;
    // An error also ends the loop, so the status is checked afterwards: a pass counts as complete
    // only when it stopped at End.
    while ((status = decoder.Decode(rgba.data(), time, error)) == FfmpegDecoder::Status::Frame) {
        times.push_back(time);
        if (tinyFrames) {
            tinyFrames->push_back(TinyFrameIn(rgba.data(), decoder.Width(), decoder.Height()));
        }
    }
    EXPECT_EQ(status, FfmpegDecoder::Status::End) << error;
    return times;
}

TEST_P(FfmpegDecoderTest, DecodesEveryFrameAtItsTimeAndAgainAfterRewinding) {
    const ClipCase& c = GetParam();
    const auto bytes = Engine::Resources::ReadFile(ClipFile(c.file));
    ASSERT_TRUE(bytes);
    FfmpegDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(*bytes, error)) << error;
    EXPECT_EQ(decoder.Width(), c.width);
    EXPECT_EQ(decoder.Height(), c.height);
    EXPECT_NEAR(decoder.Duration(), c.frames * c.frameSeconds, 1e-6);
    EXPECT_NEAR(decoder.FrameDuration(), c.frameSeconds, 1e-6);

    std::vector<uint8_t> rgba(static_cast<size_t>(c.width) * c.height * 4);
    const std::vector<double> first = DecodePass(decoder, rgba);
    ASSERT_EQ(first.size(), static_cast<size_t>(c.frames));
    for (int k = 0; k < c.frames; ++k) {
        // In presentation order even where the stream stores B-frames out of order.
        EXPECT_NEAR(first[static_cast<size_t>(k)], k * c.frameSeconds, 1e-6) << "frame " << k;
    }
    ASSERT_TRUE(decoder.Rewind(error)) << error;
    // Compared without a tolerance: after a rewind the times must be the very same doubles, not
    // just close ones.
    EXPECT_EQ(DecodePass(decoder, rgba), first);
}

INSTANTIATE_TEST_SUITE_P(Clips, FfmpegDecoderTest,
                         ::testing::Values(ClipCase{"tiny.mp4", 64, 48, 10, 0.1},
                                           ClipCase{"widget.mp4", 584, 660, 30, 1.0 / 30}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so the first four characters
                             // stand for the file: "tiny" and "widg". A new clip needs a different
                             // beginning, as duplicate names are rejected.
                             return std::string(info.param.file).substr(0, 4);
                         });

TEST(FfmpegDecoderPixels, FramesComeOutInOrderRightWayUp) {
    const auto bytes = Engine::Resources::ReadFile(ClipFile("tiny.mp4"));
    ASSERT_TRUE(bytes);
    FfmpegDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(*bytes, error)) << error;
    std::vector<uint8_t> rgba(64 * 48 * 4);
    std::vector<int> shown;
    DecodePass(decoder, rgba, &shown);
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(shown, expected);
    // The buffer has been reused for the whole pass; byte 3 is the alpha of its first pixel.
    EXPECT_EQ(rgba[3], 255);  // opaque
}

}  // namespace
}  // namespace VideoTest

namespace VideoTest {
namespace {

/// huge.mp4 with its sample description claiming a picture of 64x48: the container lies.
std::string ClaimingSmall(std::string clip) {
    const size_t entry = clip.find("avc1");
    // The width and height of a visual sample entry follow 24 bytes of other fields.
    const size_t at = entry + 4 + 24;
    // When the search fails, `at` has wrapped round to 27 and looks usable, so `entry` itself must
    // be tested too.
    if (entry == std::string::npos || at + 4 > clip.size()) {
        ADD_FAILURE() << "no avc1 sample entry";
        return clip;
    }
    // Two big-endian 16-bit numbers: 0, 64 is a width of 64 and 0, 48 a height of 48. The length
    // stays the same, so no box size or offset in the file has to change.
    const char small[4] = {0, 64, 0, 48};
    clip.replace(at, 4, small, 4);
    return clip;
}

/// The peak resident memory, in kB, of a child process that opens `bytes` and exits.
long PeakKilobytesOpening(const std::string& bytes) {
    const pid_t child = fork();
    if (child == 0) {
        FfmpegDecoder decoder;
        std::string error;
        // Exit code 0 means the clip was refused. _Exit skips the exit handlers and static
        // destructors that the child inherited from the test process.
        std::_Exit(decoder.Open(bytes, error) ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    // Waiting for this one child yields its own resource usage, not a total over the earlier
    // children.
    EXPECT_EQ(wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the clip was refused";
    return usage.ru_maxrss;
}

TEST(FfmpegDecoderLimits, AHugePictureIsRefusedBeforeAnyOfItIsDecoded) {
    const std::string huge = *Engine::Resources::ReadFile(ClipFile("huge.mp4"));
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"as declared", huge, "picture of 8000x8000 is outside 1..2048 on a side"},
        {"declared small", ClaimingSmall(huge), "outside 1..2048 on a side"},
    };
    // What opening a small clip costs, copy-on-write pages of the parent included.
    const long baseline = PeakKilobytesOpening(ClaimingSmall(huge).substr(0, 300));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FfmpegDecoder decoder;
        std::string error;
        EXPECT_FALSE(decoder.Open(c.bytes, error));
        // The second case looks only for the end of the message, so it does not fix which size is
        // reported.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // One decoded 8000x8000 picture alone takes 96 MB.
        EXPECT_LT(PeakKilobytesOpening(c.bytes) - baseline, 24 * 1024);
    }
}

}  // namespace
}  // namespace VideoTest
