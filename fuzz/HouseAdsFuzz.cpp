// Any text read as the house network's inventory gives ads that can be shown, or none, and
// never aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzQuiet.h"
#include "game/services/HouseAds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Orvo::HouseAd& ad : Orvo::HouseAds::Parse(text)) {
        if (ad.title.empty() || !(ad.length > 0 && ad.length <= Orvo::HouseAds::MAX_SECONDS)) {
            std::abort();
        }
    }
    return 0;
}
