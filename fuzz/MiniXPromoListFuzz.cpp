// Any downloaded cross-promotion list parses or fails cleanly, and every item it keeps names a
// video that stays inside the cross-promotion folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzQuiet.h"
#include "game/services/MiniXPromoList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = Orvo::MiniXPromoList::Parse(text);
    if (!list) {
        return 0;
    }
    for (const Orvo::MiniXPromoItem& item : list->items) {
        if (!Orvo::MiniXPromoList::IsSafeFileName(item.file) || item.Available) {
            std::abort();
        }
    }
    return 0;
}
