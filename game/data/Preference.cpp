/*
 * Loads three on/off switches from the settings store in Awake and writes each one back from its
 * setter. Music is the exception on loading: while its key is absent it follows Config's
 * DefaultMusic.
 */
#include "game/data/Preference.h"

#include "game/data/Config.h"
#include "game/data/PlayerSettings.h"

namespace Orvo {

void Preference::Awake() {
    const Engine::SettingsStore& store = PlayerSettings::Get();
    sfxOn = store.GetInt(OPTION_SFX, 1) > 0;
    SetMusicToDefault();
    vibrationOn = store.GetInt(OPTION_VIBRATION, 1) > 0;
}

void Preference::SetSfxOn(bool on) {
    sfxOn = on;
    PlayerSettings::Get().SetInt(OPTION_SFX, on ? 1 : 0);
}

void Preference::SetMusicOn(bool on) {
    musicOn = on;
    PlayerSettings::Get().SetInt(OPTION_MUSIC, on ? 1 : 0);
}

void Preference::SetVibrationOn(bool on) {
    vibrationOn = on;
    PlayerSettings::Get().SetInt(OPTION_VIBRATION, on ? 1 : 0);
}

void Preference::SetMusicToDefault() {
    const Engine::SettingsStore& store = PlayerSettings::Get();
    // Presence is tested, not just the value, because a stored 0 must win over a remote default of
    // true.
    if (store.HasKey(OPTION_MUSIC)) {
        musicOn = store.GetInt(OPTION_MUSIC) > 0;
    } else {
        musicOn = Config::Instance()->DefaultMusic();
    }
}

}  // namespace Orvo
