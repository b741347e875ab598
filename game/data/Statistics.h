#pragma once

#include <cstdint>

#include "game/frame/Singleton.h"

namespace Orvo {

/// Counters that pace the rating request and keys, kept in the settings store.
class Statistics : public Singleton<Statistics> {
public:
    static constexpr const char* RATING_REQUEST_SHOWN = "RatingRequestShown";
    static constexpr const char* PLAY_COUNT = "PlayCount";
    static constexpr const char* KEY_COUNT = "KeyCount";

    /// Reads the three keys (absent: 0).
    void Awake() override;

    bool RatingRequestShown() const { return ratingRequestShown; }
    /// Stores the value and writes its key at once.
    void SetRatingRequestShown(bool shown);
    int32_t PlayCount() const { return playCount; }
    void SetPlayCount(int32_t count);
    int32_t KeyCount() const { return keyCount; }
    void SetKeyCount(int32_t count);

private:
    bool ratingRequestShown = false;
    int32_t playCount = 0;
    int32_t keyCount = 0;
};

}  // namespace Orvo
