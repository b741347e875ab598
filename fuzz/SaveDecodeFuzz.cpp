// Any file text handed to the save decoder must decode or fail cleanly, and a decoded text
// must read as a record or fail cleanly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzQuiet.h"
#include "game/data/SaveFileCodec.h"
#include "game/data/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Orvo::SaveCodecResult plain =
        Orvo::SaveFileCodec::Decode(text, Orvo::SaveFileCodec::Passphrase());
    if (plain.ok) {
        Orvo::UserData::FromJson(plain.text);
    }
    return 0;
}
