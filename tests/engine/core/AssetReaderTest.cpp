/*
 * Serves the same small set of assets once from a folder and once from a pack built out of it, and
 * expects equal answers from AssetReader. SetRoot selects the source that later Read and Exists
 * calls use, so each test sets its own root before reading by asset name. Damaged packs are made
 * by cutting or replacing bytes of a good one. The last test reads files by plain path, where no
 * root is involved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetPack.h"
#include "engine/core/AssetReader.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetPack;
using Engine::AssetReader;
using TestSupport::TempFolder;

// Creates missing parent folders first, as opening a stream does not. The temporary stream closes
// at the end of its statement, so the bytes can be read back as soon as this returns.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The same three assets as a folder and as a pack built from it.
struct Assets {
    // Must stay the first member: folder and pack are initialised from it, and members are
    // initialised in order of declaration.
    TempFolder temp;
    fs::path folder = temp / "assets";
    fs::path pack = temp / "frosting.pack";
    Assets() {
        Write(folder / "Levels/L01.json", R"({"name":"L01"})");
        Write(folder / "Empty.txt", "");
        Write(folder / "Audio/with space.wav", std::string(300, '\x7f'));
        // The pack is built last, when the three assets exist, and lies beside the folder so that
        // it does not become part of its own contents.
        Write(pack, AssetPack::Build(folder));
    }
};

TEST(AssetReader, AFolderAndItsPackServeTheSameBytes) {
    const Assets assets;
    const struct {
        const char* name;
        const char* bytes;  // null: missing
    } cases[] = {
        {"Levels/L01.json", R"({"name":"L01"})"},
        {"Empty.txt", ""},
        {"Levels/L02.json", nullptr},
        {"Levels", nullptr},
        {"L01.json", nullptr},
    };
    for (const fs::path& root : {assets.folder, assets.pack}) {
        Engine::LogCapture log;
        AssetReader::SetRoot(root.string());
        EXPECT_TRUE(log.Lines().empty()) << root;
        for (const auto& c : cases) {
            SCOPED_TRACE(root.string() + " " + c.name);
            std::string error;
            const auto bytes = AssetReader::Read(c.name, error);
            // An empty asset exists and reads as an empty string, unlike a missing one. A folder's
            // name and a file name without its folder both count as missing.
            EXPECT_EQ(AssetReader::Exists(c.name), c.bytes != nullptr);
            ASSERT_EQ(bytes.has_value(), c.bytes != nullptr) << error;
            // Compares the contents when the read succeeded and the error text when it did not.
            EXPECT_EQ(bytes ? *bytes : error, c.bytes ? c.bytes : "not found");
        }
        std::string error;
        EXPECT_EQ(AssetReader::Read("Audio/with space.wav", error)->size(), 300u);
        // One byte below the size is enough to refuse the whole file; it is not returned cut off.
        EXPECT_FALSE(AssetReader::Read("Audio/with space.wav", error, 299));
        EXPECT_EQ(error, "file of 300 bytes is over the limit of 299");
    }
}

TEST(AssetReader, ADamagedPackSaysSoOnceAndServesNothing) {
    const Assets assets;
    std::ifstream in(assets.pack, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first "L01" is in the index, ahead of the JSON text that also contains it. The position
    // after that line is taken as the start of the data, so cutting three bytes later leaves the
    // index whole and the contents incomplete.
    const size_t dataStart = whole.find("L01") + std::string("L01.json\n").size();
    const struct {
        const char* damage;
        std::string bytes;
        const char* line;  // the one error line, or null when the index reads
        const char* readError;
    } cases[] = {
        {"not a pack", "just some text that is long enough", "not a pack file", "not found"},
        {"cut in the header", whole.substr(0, 10), "not a pack file", "not found"},
        {"cut in the index", whole.substr(0, 40), "the index is cut short", "not found"},
        {"bad index line", whole.substr(0, 11) + "0000000000000004\nx y\n", "index line 1",
         "not found"},
        {"cut in the data", whole.substr(0, dataStart + 3), nullptr, "cut short in the pack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const fs::path pack = assets.temp / "damaged.pack";
        Write(pack, c.bytes);
        Engine::LogCapture log;
        AssetReader::SetRoot(pack.string());
        // A damaged header or index is reported when the root is set. Missing data goes unnoticed
        // until the asset is read, so that case logs nothing here and fails only in Read.
        if (c.line) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains(c.line)) << log.Lines()[0];
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        std::string error;
        EXPECT_FALSE(AssetReader::Read("Levels/L01.json", error));
        EXPECT_EQ(error, c.readError);
    }
    Engine::LogCapture log;
    AssetReader::SetRoot((assets.temp / "missing.pack").string());
    EXPECT_EQ(log.Count("ASSETS: "), 1);
}

TEST(AssetReader, ReadsFilesByPathWithTheSameLimit) {
    const Assets assets;
    const std::string file = (assets.folder / "Levels/L01.json").string();
    std::string error;
    EXPECT_EQ(AssetReader::ReadFile(file, error), R"({"name":"L01"})");
    EXPECT_FALSE(AssetReader::ReadFile(file, error, 3));
    // The text {"name":"L01"} is 14 bytes long, and the message gives the full size, not the part
    // that fits the limit.
    EXPECT_EQ(error, "file of 14 bytes is over the limit of 3");
    EXPECT_FALSE(AssetReader::ReadFile((assets.temp / "none").string(), error));
    EXPECT_EQ(error, "cannot read the file");
}

}  // namespace
