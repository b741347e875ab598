#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/frame/Singleton.h"

namespace Orvo {

/// The one audio service: sound effects by key from "Audio/" + key, cached after their first
/// load, and one music channel. Effects are silent while the player's preferences have them
/// off, music likewise. Pitched effects run on a pool of extra players that only grows.
class SoundManager : public Singleton<SoundManager> {
public:
    /// Plays an effect once on the effects player, over any effect still playing.
    void PlaySFX(const std::string& key);
    /// Plays an effect once at `pitch` on a pooled player, which returns to the pool after the
    /// clip's length in real time.
    void PlaySFX(const std::string& key, float pitch);
    /// Starts music after `delay` seconds unless it is off or this key is already current.
    void PlayMusic(const std::string& key, bool loop, float delay);
    void StopMusic();
    /// Starts the current music again if it is on and not playing.
    void ResumeMusic();
    void SetLoopMusic(bool value);
    /// True once music was started and not stopped, even when its clip is missing.
    bool MusicPlaying() const { return !currentMusicKey.empty(); }

    Engine::AudioSource* GetSfxPlayer() const { return sfxPlayer.Get(); }
    Engine::AudioSource* GetMusicPlayer() const { return musicPlayer.Get(); }
    /// Idle pitched players, first to be used first.
    const std::deque<Engine::Ref<Engine::AudioSource>>& GetPitchedSfxPlayers() const {
        return pitchedSfxPlayers;
    }
    /// Clips loaded so far, by key.
    const std::map<std::string, std::shared_ptr<Engine::AudioClip>>& GetClips() const {
        return dict;
    }

    /// Keys loaded when the service is created.
    std::vector<std::string> list;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Engine::AudioClip> LoadAudioClip(const std::string& key);
    std::shared_ptr<Engine::AudioClip> GetAudioClip(const std::string& key);

    struct PlayerReturn {
        Engine::Ref<Engine::AudioSource> player;
        float at = 0;
    };

    Engine::Ref<Engine::AudioSource> sfxPlayer;
    Engine::Ref<Engine::AudioSource> musicPlayer;
    std::string currentMusicKey;
    std::deque<Engine::Ref<Engine::AudioSource>> pitchedSfxPlayers;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> dict;
    std::vector<PlayerReturn> returns;  // by due time
};

}  // namespace Orvo
