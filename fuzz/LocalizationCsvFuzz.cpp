// Any localization table loads without failing, and every key it names can be looked up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProgramState.h"
#include "fuzz/FuzzQuiet.h"
#include "game/data/Localization.h"
#include "game/frame/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Orvo::Localization localization;
    localization.LoadTable(text);
    std::vector<std::string> keys;
    Orvo::CSVReader::LoadFromString(text, [&keys](int, const std::vector<std::string>& line) {
        if (!line.empty()) {
            keys.push_back(line[0]);
        }
    });
    for (const std::string& key : keys) {
        localization.Find(key);
    }
    // The next input starts as the program does, without this one's suggestions.
    Engine::ProgramState::Reset();
    return 0;
}
