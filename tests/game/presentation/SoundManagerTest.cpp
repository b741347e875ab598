/*
 * Short generated WAV files of known length are played through a sound manager while simulated
 * frames pass, and the tests check which audio sources are playing and which clips got loaded.
 * Plain effects share one source, music has another, and pitched effects borrow sources from a
 * pool that they rejoin when finished. The preference switches decide whether a call plays at all.
 * Clip lengths set the waits: 0.5 s for coin_collect, 1 s for success and 2 s for theme.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/Preference.h"
#include "game/presentation/SoundManager.h"
#include "tests/support/ClipFolder.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TempFolder.h"

namespace Orvo {
namespace {

using Engine::AudioSource;

class SoundManagerTest : public ::testing::Test, private TestSupport::FreshGameFirst {
protected:
    TestSupport::ClipFolder clips;
    // Must stay declared before the settings store, whose path is built from it; members are
    // constructed in order of declaration and destroyed in reverse.
    TestSupport::TempFolder data;
    // The player's switches live in a store of the test's own.
    Engine::SettingsStore settings{data / "settings.json"};
    Engine::SceneRuntime runtime;
    Preference* preference = nullptr;

    void SetUp() override {
        clips.WriteWav("coin_collect", 0.5f);
        clips.WriteWav("success", 1.0f);
        clips.WriteWav("theme", 2.0f);
        runtime.CreateScene("Sound");
        settings.SetInt(Preference::OPTION_MUSIC, 1);  // no remote default asked for
        preference = Preference::Instance();
    }
    // The list has to be filled before the object is activated, because its clips are loaded at
    // that point, without any play call.
    SoundManager* Make(std::vector<std::string> list = {}) {
        Engine::GameObject* go = runtime.CreateObject("SoundManager");
        go->SetActive(false);
        auto* manager = go->AddComponent<SoundManager>();
        manager->list = std::move(list);
        go->SetActive(true);
        return manager;
    }
    void Seconds(float seconds) {
        // Turns seconds into whole frames at 60 a second, so 0.25 s is 15 ticks. Rounding keeps a
        // product just below a whole number from losing a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
            Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }
};

TEST_F(SoundManagerTest, CreationUsesTwoPlayersOnTheObjectOrAddsTwo) {
    SoundManager* fresh = Make();
    std::vector<AudioSource*> players;
    fresh->GetGameObject()->GetComponents(players);
    ASSERT_EQ(players.size(), 2u);
    // The order of the components assigns the roles: the first source plays effects, the second
    // plays music.
    EXPECT_EQ(fresh->GetSfxPlayer(), players[0]);
    EXPECT_EQ(fresh->GetMusicPlayer(), players[1]);

    // This object is active from the start, so the two sources must be added before the manager,
    // which looks for them as soon as it is added.
    Engine::GameObject* go = runtime.CreateObject("Prepared");
    auto* first = go->AddComponent<AudioSource>();
    auto* second = go->AddComponent<AudioSource>();
    auto* manager = go->AddComponent<SoundManager>();
    EXPECT_EQ(manager->GetSfxPlayer(), first);
    EXPECT_EQ(manager->GetMusicPlayer(), second);
    players.clear();
    go->GetComponents(players);
    EXPECT_EQ(players.size(), 2u);
}

TEST_F(SoundManagerTest, ListedKeysLoadOnceAndMissingOrRepeatedOnesFailQuietly) {
    // Starts before the manager is made, since the keys are loaded during creation and a warning
    // would appear then.
    Engine::LogCapture capture;
    SoundManager* manager = Make({"success", "coin_collect", "success", "nothing_here"});
    ASSERT_EQ(manager->GetClips().size(), 2u);
    EXPECT_TRUE(manager->GetClips().count("success"));
    EXPECT_TRUE(manager->GetClips().count("coin_collect"));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SoundManagerTest, EffectsPlayOverlappingAndOnlyWhileSfxIsOn) {
    SoundManager* manager = Make();
    preference->SetSfxOn(false);
    manager->PlaySFX("coin_collect");
    EXPECT_FALSE(manager->GetSfxPlayer()->isPlaying());
    EXPECT_TRUE(manager->GetClips().empty()) << "nothing is loaded while effects are off";

    preference->SetSfxOn(true);
    manager->PlaySFX("coin_collect");
    Seconds(0.25f);
    manager->PlaySFX("coin_collect");
    Seconds(0.4f);  // 0.65 s: the first has ended at 0.5 s; the second plays to 0.75 s
    EXPECT_TRUE(manager->GetSfxPlayer()->isPlaying());
    // Now at 0.8 s, past the second effect's end at 0.75 s.
    Seconds(0.15f);
    EXPECT_FALSE(manager->GetSfxPlayer()->isPlaying());
    EXPECT_EQ(manager->GetClips().size(), 1u);
}

TEST_F(SoundManagerTest, MissingClipIsNotRememberedAndLoadsOnceItExists) {
    SoundManager* manager = Make();
    manager->PlaySFX("equip");
    EXPECT_FALSE(manager->GetSfxPlayer()->isPlaying());
    // The file appears between two identical calls, so the second succeeds only if the first
    // failure was not cached.
    clips.WriteWav("equip", 0.5f);
    manager->PlaySFX("equip");
    EXPECT_TRUE(manager->GetSfxPlayer()->isPlaying());
}

TEST_F(SoundManagerTest, PitchedEffectsUseTheirOwnPlayersAndComeBackInTheOrderTheyFinished) {
    SoundManager* manager = Make();
    Engine::Time::SetTimeScale(0.25f);       // the return runs on real time
    // The wait is the clip's own length, not divided by pitch: coin_collect at 0.8 would otherwise
    // take 0.5 / 0.8 = 0.625 s and miss the check at 0.6 s.
    manager->PlaySFX("success", 1.5f);       // back after 1 s
    manager->PlaySFX("coin_collect", 0.8f);  // back after 0.5 s
    std::vector<AudioSource*> players;
    manager->GetGameObject()->GetComponents(players);
    // The effect and music sources come first, then one new source for each pitched effect, in the
    // order they were played.
    ASSERT_EQ(players.size(), 4u);
    AudioSource* forSuccess = players[2];
    AudioSource* forCoin = players[3];
    EXPECT_FLOAT_EQ(forSuccess->pitch, 1.5f);
    EXPECT_FLOAT_EQ(forCoin->pitch, 0.8f);
    // The pool lists idle players only, so it is empty while both are in use.
    EXPECT_TRUE(manager->GetPitchedSfxPlayers().empty());

    // At a time scale of 0.25, a return on game time would need 2 s for the coin, and the pool
    // would still be empty here.
    Seconds(0.6f);
    ASSERT_EQ(manager->GetPitchedSfxPlayers().size(), 1u);
    EXPECT_EQ(manager->GetPitchedSfxPlayers()[0].Get(), forCoin);
    Seconds(0.5f);
    ASSERT_EQ(manager->GetPitchedSfxPlayers().size(), 2u);
    EXPECT_EQ(manager->GetPitchedSfxPlayers()[1].Get(), forSuccess);

    // An idle player is reused; the pool does not grow.
    manager->PlaySFX("coin_collect", 2.0f);
    EXPECT_EQ(manager->GetPitchedSfxPlayers().size(), 1u);
    // The player that came back first is the one taken again.
    EXPECT_FLOAT_EQ(forCoin->pitch, 2.0f);
    players.clear();
    manager->GetGameObject()->GetComponents(players);
    EXPECT_EQ(players.size(), 4u);
    // The time scale is global and would slow whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(SoundManagerTest, MusicStartsOncePerKeyStopsAndResumes) {
    SoundManager* manager = Make();
    AudioSource* music = manager->GetMusicPlayer();
    manager->PlayMusic("theme", true, 0.5f);
    EXPECT_TRUE(manager->MusicPlaying());
    EXPECT_TRUE(music->loop);
    Seconds(1.0f);
    manager->PlayMusic("theme", false, 0.0f);  // already current: no restart, loop unchanged
    EXPECT_TRUE(music->loop);
    // Four seconds in all for a 2 s clip: it can only still be playing because it loops.
    Seconds(3.0f);
    EXPECT_TRUE(music->isPlaying());

    manager->StopMusic();
    EXPECT_FALSE(manager->MusicPlaying());
    EXPECT_FALSE(music->isPlaying());
    manager->ResumeMusic();
    EXPECT_FALSE(music->isPlaying()) << "nothing to resume after a stop";

    manager->PlayMusic("theme", false, 0.0f);
    manager->SetLoopMusic(false);
    // Just past the 2 s clip, which now ends by itself. Unlike StopMusic, that keeps the key, so
    // ResumeMusic can start it again.
    Seconds(2.1f);
    EXPECT_FALSE(music->isPlaying());
    manager->ResumeMusic();
    EXPECT_TRUE(music->isPlaying());
    preference->SetMusicOn(false);
    Seconds(2.1f);
    // The key is still there, but resuming also respects the music switch.
    manager->ResumeMusic();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, MusicOffOrMissingClip) {
    SoundManager* manager = Make();
    preference->SetMusicOn(false);
    manager->PlayMusic("theme", true, 0);
    // With music off the key is not recorded either, in contrast to a missing clip below.
    EXPECT_FALSE(manager->MusicPlaying());
    preference->SetMusicOn(true);
    manager->PlayMusic("no_such_music", true, 0);
    EXPECT_TRUE(manager->MusicPlaying()) << "the key is recorded even without its clip";
    EXPECT_FALSE(manager->GetMusicPlayer()->isPlaying());
}

TEST_F(SoundManagerTest, WithThePreferencesGoneEffectsAndMusicPlay) {
    SoundManager* manager = Make();
    // Both switches are off before the service goes, so sound afterwards shows that a missing
    // service counts as on, not that old values were kept.
    preference->SetSfxOn(false);
    preference->SetMusicOn(false);
    Engine::Destroy(preference->GetGameObject());  // the game shutting down
    runtime.Tick();
    Engine::LogCapture capture;  // the gone service's warning
    manager->PlaySFX("coin_collect");
    manager->PlayMusic("theme", false, 0);
    EXPECT_TRUE(manager->GetSfxPlayer()->isPlaying());
    EXPECT_TRUE(manager->MusicPlaying());
}

}  // namespace
}  // namespace Orvo
