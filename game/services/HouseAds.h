#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

/// One ad of the house inventory: one of the studio's other games.
struct HouseAd {
    std::string title;
    /// The clip resource it plays (empty: a still card).
    std::string clip;
    /// Seconds it runs before it counts as watched.
    float length = 5;
};

/// The house network's inventory, "Ads/HouseAds.json": {"ads": [{"title", "clip", "length"}]}.
class HouseAds {
public:
    static constexpr const char* RESOURCE = "Ads/HouseAds";
    static constexpr float DEFAULT_SECONDS = 5;
    static constexpr float MAX_SECONDS = 60;

    /// The ads of a document. A field of the wrong type warns once and keeps its default; an
    /// ad that is not an object or has no title is skipped with one warning.
    static std::vector<HouseAd> Parse(std::string_view text);
    /// The shipped inventory; none, with one warning, when the file is missing or unreadable.
    static std::vector<HouseAd> Load();
};

}  // namespace Orvo
