/*
 * Answers whether effects and music are on by calling the installed reader at each query, so a
 * changed switch counts from the next query without a notification.
 */
#include "game/presentation/SoundSettings.h"

namespace Orvo {
namespace {

SoundSettings::Switch sfxSwitch;
SoundSettings::Switch musicSwitch;

}  // namespace

bool SoundSettings::SfxOn() {
    return !sfxSwitch || sfxSwitch();
}
bool SoundSettings::MusicOn() {
    return !musicSwitch || musicSwitch();
}

void SoundSettings::Install(Switch sfxOn, Switch musicOn) {
    sfxSwitch = std::move(sfxOn);
    musicSwitch = std::move(musicOn);
}

void SoundSettings::Reset() {
    Install(nullptr, nullptr);
}

}  // namespace Orvo
