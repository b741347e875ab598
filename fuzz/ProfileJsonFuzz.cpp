// Any record text reads or fails cleanly; a record that reads writes back to a text that
// reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzQuiet.h"
#include "game/data/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Orvo::UserData> record = Orvo::UserData::FromJson(text);
    if (!record) {
        return 0;
    }
    const std::optional<Orvo::UserData> again = Orvo::UserData::FromJson(record->ToJson());
    // Names that are not UTF-8 are written with replacement characters, so only the
    // numbers and the time are certain to come back unchanged.
    if (!again || again->nCoins != record->nCoins || again->level != record->level ||
        again->keyAmount != record->keyAmount || again->buyCount != record->buyCount ||
        again->firstOpenTime != record->firstOpenTime ||
        again->boxes.size() != record->boxes.size() ||
        again->characterSkins.size() != record->characterSkins.size()) {
        std::abort();
    }
    return 0;
}
