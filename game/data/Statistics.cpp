/*
 * Mirrors the settings-store counters in fields: Awake reads them once, and each change updates
 * the field and its key together, so getters need no store access.
 */
#include "game/data/Statistics.h"

#include "game/data/PlayerSettings.h"
#include "game/frame/MathUtils.h"

namespace Orvo {

void Statistics::Awake() {
    const Engine::SettingsStore& store = PlayerSettings::Get();
    ratingRequestShown = store.GetInt(RATING_REQUEST_SHOWN, 0) > 0;
    playCount = store.GetInt(PLAY_COUNT, 0);
    keyCount = store.GetInt(KEY_COUNT, 0);
    // Without a stored key this is 9, so the first gift is due at level 9, after eight wins.
    giftLevel = store.GetInt(GIFT_LEVEL, 1 + GIFT_INTERVAL);
}

void Statistics::SetRatingRequestShown(bool shown) {
    ratingRequestShown = shown;
    PlayerSettings::Get().SetInt(RATING_REQUEST_SHOWN, shown ? 1 : 0);
}

void Statistics::SetPlayCount(int32_t count) {
    playCount = count;
    PlayerSettings::Get().SetInt(PLAY_COUNT, count);
}

void Statistics::CountPlay() {
    SetPlayCount(MathUtils::SaturatingAdd(playCount, 1));
}

void Statistics::SetKeyCount(int32_t count) {
    keyCount = count;
    PlayerSettings::Get().SetInt(KEY_COUNT, count);
}

void Statistics::CountKey() {
    SetKeyCount(MathUtils::SaturatingAdd(keyCount, 1));
}

void Statistics::TakeGift(int32_t level) {
    // A gift taken at level 9 makes the next due at 17. Saturating keeps a huge level from
    // wrapping to a negative one, which would always be due.
    giftLevel = MathUtils::SaturatingAdd(level, GIFT_INTERVAL);
    PlayerSettings::Get().SetInt(GIFT_LEVEL, giftLevel);
}

}  // namespace Orvo
