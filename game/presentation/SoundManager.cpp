/*
 * Plays sound effects and music by string key, loading clips from the Audio folder and caching
 * them in dict. Awake picks two fixed players, one for plain effects and one for music, and
 * preloads the keys in list. Effects with a pitch of their own borrow further players: PlaySFX
 * takes one from the pool or adds one and books its return, and Update puts it back when that time
 * has come. Each request to play or resume first asks the player's preference switches.
 */
#include "game/presentation/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/data/Preference.h"

namespace Orvo {

using Engine::AudioClip;
using Engine::AudioSource;

namespace {

// The player's switches; both on once the preferences are gone (the game shutting down).
bool SfxOn() {
    const Preference* preference = Preference::Instance();
    return !preference || preference->SfxOn();
}
bool MusicOn() {
    const Preference* preference = Preference::Instance();
    return !preference || preference->MusicOn();
}

}  // namespace

void SoundManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("list", list);
}

void SoundManager::Awake() {
    std::vector<AudioSource*> players;
    GetGameObject()->GetComponents(players);
    // With fewer than two players present both are added anew, so a single existing one is left
    // unused.
    if (players.size() < 2) {
        // Players of the service start only when asked (music must not restart on its own).
        players = {GetGameObject()->AddComponent<AudioSource>(),
                   GetGameObject()->AddComponent<AudioSource>()};
        players[0]->playOnAwake = players[1]->playOnAwake = false;
    }
    sfxPlayer = players[0];
    musicPlayer = players[1];
    returns.reserve(16);
    for (const std::string& key : list) {
        LoadAudioClip(key);
    }
}

// Missing clips are not remembered and not reported: the next request looks again.
std::shared_ptr<AudioClip> SoundManager::LoadAudioClip(const std::string& key) {
    // Null here means already cached, not missing, so code that wants the clip goes through
    // GetAudioClip. It also makes a key repeated in list harmless.
    if (dict.count(key)) {
        return nullptr;
    }
    const std::string path = "Audio/" + key;
    if (!Engine::Resources::FindFile(path, {".ogg", ".wav"})) {
        return nullptr;
    }
    auto clip = Engine::Resources::Load<AudioClip>(path);
    if (clip) {
        dict.emplace(key, clip);
    }
    return clip;
}

std::shared_ptr<AudioClip> SoundManager::GetAudioClip(const std::string& key) {
    auto it = dict.find(key);
    return it != dict.end() ? it->second : LoadAudioClip(key);
}

void SoundManager::PlaySFX(const std::string& key) {
    if (!SfxOn()) {
        return;
    }
    if (auto clip = GetAudioClip(key); clip && sfxPlayer) {
        sfxPlayer->PlayOneShot(clip);
    }
}

void SoundManager::PlaySFX(const std::string& key, float pitch) {
    if (!SfxOn()) {
        return;
    }
    auto clip = GetAudioClip(key);
    if (!clip) {
        return;
    }
    AudioSource* player = nullptr;
    // Pitch belongs to the player, so a pitched effect gets one of its own and leaves the shared
    // sfxPlayer unchanged. Pooled refs whose player is gone are dropped along the way.
    while (!player && !pitchedSfxPlayers.empty()) {
        player = pitchedSfxPlayers.front().Get();
        pitchedSfxPlayers.pop_front();
    }
    if (!player) {
        player = GetGameObject()->AddComponent<AudioSource>();
        player->playOnAwake = false;
    }
    player->pitch = pitch;
    player->PlayOneShot(clip);
    const PlayerReturn back{player, Engine::Time::realtimeSinceStartup() + clip->GetLength()};
    // Keeps returns sorted by due time, which Update relies on. With entries due at 3, 5 and 8, a
    // new one due at 5 goes in before the 8.
    auto at = std::upper_bound(returns.begin(), returns.end(), back.at,
                               [](float t, const PlayerReturn& r) { return t < r.at; });
    returns.insert(at, back);
}

void SoundManager::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    size_t due = 0;
    // Stops at the first entry not yet due: at time 4, entries due at 3, 4 and 6 give due = 2, and
    // those two go back to the pool.
    while (due < returns.size() && returns[due].at <= now) {
        pitchedSfxPlayers.push_back(returns[due].player);
        ++due;
    }
    returns.erase(returns.begin(), returns.begin() + static_cast<std::ptrdiff_t>(due));
}

void SoundManager::PlayMusic(const std::string& key, bool loop, float delay) {
    // Asking for the current key again changes nothing, not even loop or delay, so a running track
    // does not restart. While music is off the new key is not remembered, so ResumeMusic will not
    // pick it up later.
    if (!MusicOn() || key == currentMusicKey) {
        return;
    }
    currentMusicKey = key;
    if (auto clip = GetAudioClip(key); clip && musicPlayer) {
        musicPlayer->clip = clip;
        musicPlayer->loop = loop;
        musicPlayer->PlayDelayed(delay);
    }
}

void SoundManager::StopMusic() {
    // Forgetting the key lets PlayMusic start the same track again and keeps ResumeMusic from
    // reviving it.
    currentMusicKey.clear();
    if (musicPlayer) {
        musicPlayer->Stop();
    }
}

void SoundManager::ResumeMusic() {
    if (MusicOn() && !currentMusicKey.empty() && musicPlayer && !musicPlayer->isPlaying()) {
        musicPlayer->Play();
    }
}

void SoundManager::SetLoopMusic(bool value) {
    if (musicPlayer) {
        musicPlayer->loop = value;
    }
}

}  // namespace Orvo
