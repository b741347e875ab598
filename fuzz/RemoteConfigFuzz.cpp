// Any downloaded configuration parses or fails cleanly, and reading every key of the game
// afterwards, as the wrong type too, never fails.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzQuiet.h"
#include "game/data/RemoteConfigValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<nlohmann::json> doc = Orvo::RemoteConfigValues::Parse(text);
    if (!doc) {
        return 0;
    }
    Orvo::RemoteConfigValues values;
    values.SetDefaults({{"ironsource_id_android", std::string("e7f0c2d9")},
                        {"games_for_rating", int64_t{20}},
                        {"interstitial_capping_time", 60.0},
                        {"default_music", false}});
    values.Stage(std::move(*doc));
    values.Activate();
    for (const char* key :
         {"ironsource_id_android", "games_for_rating", "interstitial_capping_time", "default_music",
          "mini_xpromo_config_url", "unknown"}) {
        values.GetString(key);
        values.GetLong(key);
        values.GetDouble(key);
        values.GetBool(key);
    }
    return 0;
}
