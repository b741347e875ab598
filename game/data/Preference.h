#pragma once

#include "game/frame/Singleton.h"

namespace Orvo {

/// The player's switches for sound effects, music and vibration, kept in the settings store.
class Preference : public Singleton<Preference> {
public:
    static constexpr const char* OPTION_SFX = "OPTION_SFX";
    static constexpr const char* OPTION_MUSIC = "OPTION_MUSIC";
    static constexpr const char* OPTION_VIBRATION = "OPTION_VIBRATION";

    /// Reads the three keys (absent: sound and vibration on, music as the remote default).
    void Awake() override;

    bool SfxOn() const { return sfxOn; }
    /// Stores the switch and writes its key at once.
    void SetSfxOn(bool on);
    bool MusicOn() const { return musicOn; }
    void SetMusicOn(bool on);
    bool VibrationOn() const { return vibrationOn; }
    void SetVibrationOn(bool on);

    /// Music follows the stored key when there is one, else the remote default; writes nothing.
    void SetMusicToDefault();

private:
    bool sfxOn = false;
    bool musicOn = true;
    bool vibrationOn = true;
};

}  // namespace Orvo
