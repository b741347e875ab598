#pragma once

#include <cstdint>

#include "game/frame/Singleton.h"

namespace Orvo {

/// Counters that pace the rating request, keys and the free gift, kept in the settings store.
class Statistics : public Singleton<Statistics> {
public:
    static constexpr const char* RATING_REQUEST_SHOWN = "RatingRequestShown";
    static constexpr const char* PLAY_COUNT = "PlayCount";
    static constexpr const char* KEY_COUNT = "KeyCount";
    static constexpr const char* GIFT_LEVEL = "GiftLevel";
    /// Levels won between two free gifts.
    static constexpr int32_t GIFT_INTERVAL = 8;

    /// Reads the keys (absent: 0; the gift level: the first gift after GIFT_INTERVAL wins).
    void Awake() override;

    bool RatingRequestShown() const { return ratingRequestShown; }
    /// Stores the value and writes its key at once.
    void SetRatingRequestShown(bool shown);
    int32_t PlayCount() const { return playCount; }
    void SetPlayCount(int32_t count);
    /// One more level played; the count stops at the top of its range.
    void CountPlay();
    int32_t KeyCount() const { return keyCount; }
    void SetKeyCount(int32_t count);
    /// One more key collected; the count stops at the top of its range.
    void CountKey();
    /// True when the free gift waits for a player at level number `level`: GIFT_INTERVAL
    /// levels have been won since the last gift was taken (or since the first start).
    bool GiftDue(int32_t level) const { return level >= giftLevel; }
    /// The gift is taken at level number `level`; the next one comes GIFT_INTERVAL wins later
    /// (never, when that is past the last level number).
    void TakeGift(int32_t level);

private:
    bool ratingRequestShown = false;
    int32_t playCount = 0;
    int32_t keyCount = 0;
    int32_t giftLevel = 1 + GIFT_INTERVAL;
};

}  // namespace Orvo
