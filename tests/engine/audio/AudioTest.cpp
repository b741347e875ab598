/*
 * Plays short clips through AudioSource on a clock that the tests advance by hand, and checks when
 * isPlaying turns false. SetUp fills a temporary clip folder and creates the scene, Source makes a
 * speaker with the quarter-second clip, and Frames moves time on and ticks the runtime. Most
 * expectations bracket a clip's end between two frame counts at 1/60 s a frame. Further tests
 * cover loading, pitch copies and growth of the mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/mixer/MixerChunk.h"
#include "engine/audio/mixer/MixerOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "tests/support/ClipFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class AudioTest : public ::testing::Test {
protected:
    TestSupport::ClipFolder clips;
    SceneRuntime runtime;

    void SetUp() override {
        clips.WriteWav("quarter", 0.25f);
        clips.WriteWav("tone", 1.0f);  // loses to tone.ogg (0.5 s)
        fs::copy_file(fs::path(FROSTING_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg",
                      clips.Audio() / "tone.ogg");
        // Starts like a WAV header but holds no sound, so the loader finds the file and fails only
        // in decoding.
        std::ofstream(clips.Audio() / "broken.wav") << "RIFF not really a sound";
        runtime.CreateScene("Audio");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the tick, so each tick already sees the new moment: after 14
            // rounds it is 14/60 = 0.233 s.
            Time::Advance(Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }
    AudioSource* Source() {
        auto* source = runtime.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>("Audio/quarter");
        return source;
    }
};

TEST_F(AudioTest, LoaderPrefersOggThenWavAndReportsBadFilesOnce) {
    LogCapture capture;
    auto tone = Resources::Load<AudioClip>("Audio/tone");
    ASSERT_TRUE(tone);
    // The half-second length shows that the OGG was chosen, as the WAV of the same name lasts a
    // full second.
    EXPECT_NEAR(tone->GetLength(), 0.5f, 0.01f);
    auto quarter = Resources::Load<AudioClip>("Audio/quarter");
    ASSERT_TRUE(quarter);
    EXPECT_NEAR(quarter->GetLength(), 0.25f, 1e-3f);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/missing"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/broken"), nullptr);
    EXPECT_EQ(capture.Count("AUDIO: Audio/missing: sound not found"), 1);
    EXPECT_EQ(capture.Count("AUDIO: Audio/broken: cannot decode"), 1);
    // Two lines in total: the sounds that load log nothing, not even for the WAV that was passed
    // over.
    EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST_F(AudioTest, PlayingEndsAfterTheClipsLengthInRealTimeWhateverTheTimeScale) {
    AudioSource* source = Source();
    // With a scale of 0 the scaled clock stands still, so a source that timed itself by it would
    // never end.
    Time::SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(14);  // 0.233 s
    EXPECT_TRUE(source->isPlaying());
    Frames(2);  // 0.267 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingFromTheCall) {
    AudioSource* source = Source();
    // The delay and the clip add up to 0.5 + 0.25 = 0.75 s, which lies between the two checks at
    // 0.667 s and 0.767 s.
    source->PlayDelayed(0.5f);
    Frames(40);  // 0.667 s: delay over, clip under way
    EXPECT_TRUE(source->isPlaying());
    Frames(6);  // 0.767 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopPlaysOnUntilSwitchedOffThenFinishesItsRound) {
    AudioSource* source = Source();
    source->loop = true;
    source->Play();
    Frames(100);  // 1.667 s: six and a bit rounds
    EXPECT_TRUE(source->isPlaying());
    source->loop = false;
    Frames(4);  // 1.733 s: the round under way began at 1.5 s and ends at 1.75 s
    EXPECT_TRUE(source->isPlaying());
    Frames(2);  // 1.767 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopSilencesAll) {
    AudioSource* source = Source();
    auto tone = Resources::Load<AudioClip>("Audio/tone");
    source->PlayOneShot(tone);
    Frames(12);  // 0.2 s
    source->PlayOneShot(tone);
    Frames(24);  // 0.6 s: the first is over, the second runs to 0.7 s
    EXPECT_TRUE(source->isPlaying());
    // 43 frames in all make 0.717 s, just past the second one-shot's end at 0.7 s.
    Frames(7);
    EXPECT_FALSE(source->isPlaying());

    // A one-shot and the source's own clip run together here, and one Stop has to end both.
    source->PlayOneShot(tone);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PitchResamplesOncePerPitchAndChangesTheLength) {
    auto clip = Resources::Load<AudioClip>("Audio/quarter");
    ASSERT_TRUE(clip);
    const struct {
        float pitch;
        float length;
    } table[] = {{1.0f, 0.25f}, {2.0f, 0.125f}, {0.5f, 0.5f},
                 {1.25f, 0.2f}, {-3.0f, 2.5f},  {99.0f, 0.0625f}};
    // The length is 0.25 s divided by the pitch, so 1.25 gives 0.2 s. The last two rows show the
    // pitch being limited first: -3 plays as 0.1, giving 2.5 s, and 99 plays as 4, giving 0.0625
    // s.
    for (const auto& row : table) {
        SCOPED_TRACE(row.pitch);
        EXPECT_NEAR(clip->GetLength(row.pitch), row.length, 1e-3f);
    }
    const MixerChunk* plain = &clip->GetChunk(1.0f);
    const MixerChunk* doubled = &clip->GetChunk(2.0f);
    // Pitches this close share one resampled copy, and the equal addresses show that no second one
    // was made.
    EXPECT_EQ(&clip->GetChunk(2.001f), doubled);
    ASSERT_NE(doubled, plain);
    // At twice the speed, frame i of the copy is frame 2i of the clip.
    const int channels = AudioDevice::Channels();
    // Samples of the channels are interleaved, so index i * channels is the first channel of frame
    // i.
    const int16_t* a = plain->Samples().data();
    const int16_t* b = doubled->Samples().data();
    for (size_t i = 0; i < 1000; i += 37) {
        EXPECT_EQ(b[i * channels], a[2 * i * channels]) << "frame " << i;
    }

    AudioSource* source = Source();
    source->pitch = 2.0f;
    source->Play();
    // At double pitch the clip lasts 0.125 s, which falls between frame 7 and frame 8.
    Frames(7);  // 0.117 s
    EXPECT_TRUE(source->isPlaying());
    Frames(1);  // 0.133 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SourcePlaysOnBecomingActiveAndStopsWhenSwitchedOff) {
    GameObject* speaker = runtime.CreateObject("Speaker");
    // The object is switched off before the component is added, so clipPath can be set before the
    // source first becomes active.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->clipPath = "Audio/quarter";
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    // The clip is still set, so the silence after reactivation comes from this flag alone.
    source->playOnAwake = false;
    speaker->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ManySimultaneousSoundsGrowTheMixer) {
    AudioSource* source = Source();
    auto clip = source->clip;
    // None of the 80 overlapping sounds may be dropped for want of a channel, so the channel count
    // has to reach at least 80. Sixteen frames, 0.267 s, then outlast the quarter-second clip.
    for (int i = 0; i < 80; ++i) {
        source->PlayOneShot(clip);
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(MixerOutput::ChannelCount(), 80);
    Frames(16);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Engine
