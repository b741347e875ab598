#include "game/data/Statistics.h"

#include "engine/platform/SettingsStore.h"

namespace Orvo {

void Statistics::Awake() {
    const Engine::SettingsStore& store = Engine::SettingsStore::Current();
    ratingRequestShown = store.GetInt(RATING_REQUEST_SHOWN, 0) > 0;
    playCount = store.GetInt(PLAY_COUNT, 0);
    keyCount = store.GetInt(KEY_COUNT, 0);
}

void Statistics::SetRatingRequestShown(bool shown) {
    ratingRequestShown = shown;
    Engine::SettingsStore::Current().SetInt(RATING_REQUEST_SHOWN, shown ? 1 : 0);
}

void Statistics::SetPlayCount(int32_t count) {
    playCount = count;
    Engine::SettingsStore::Current().SetInt(PLAY_COUNT, count);
}

void Statistics::SetKeyCount(int32_t count) {
    keyCount = count;
    Engine::SettingsStore::Current().SetInt(KEY_COUNT, count);
}

}  // namespace Orvo
