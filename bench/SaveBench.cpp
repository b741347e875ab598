// The save file's cost per write and per load: key derivation (1000 PBKDF2 rounds),
// Rijndael-256 CBC over a ~2 KB record, Base64, and the atomic, fsynced file write.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/crypto/Rijndael256Cbc.h"
#include "game/data/SaveFileCodec.h"

namespace {

// A record of a long-running player: many skins and boxes, about 2 KB of JSON.
std::string Record() {
    std::string skins;
    std::string boxes;
    // With 42 entries the skins take 377 bytes, the boxes 1406 and the surrounding fields 165, so
    // the record comes to 1948 bytes. The conditional comma goes before each entry but the first,
    // which keeps the arrays valid JSON.
    for (int i = 0; i < 42; ++i) {
        skins += fmt::format("{}\"Skin{:02}\"", i ? "," : "", i);
        boxes += fmt::format("{}{{\"name\":\"Box{:02}\",\"upgraded\":{}}}", i ? "," : "", i,
                             i % 2 ? "true" : "false");
    }
    return fmt::format(
        "{{\"nCoins\":125000,\"level\":418,\"rwLevel\":410,\"firstOpenTime\":"
        "\"2026-11-30T09:15:42\",\"characterSkin\":\"Skin07\",\"characterSkins\":[{}],"
        "\"keyAmount\":2,\"boxes\":[{}],\"buyCount\":29}}",
        skins, boxes);
}

// Holds a scratch folder for the length of one benchmark function and deletes it with its contents
// at the end. The process id in the name keeps two runs at the same time out of each other's
// files.
class SaveFolder {
public:
    SaveFolder()
        : path(std::filesystem::temp_directory_path() /
               fmt::format("frosting-bench-{}", ::getpid())) {
        std::filesystem::create_directories(path);
    }
    ~SaveFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path File() const { return path / "save.dat"; }

private:
    std::filesystem::path path;
};

void BM_SaveRecord(benchmark::State& state) {
    const SaveFolder folder;
    const std::string record = Record();
    // Fetched before the loop, so the time per iteration covers encoding and writing but not
    // obtaining the passphrase.
    const std::string passphrase = Orvo::SaveFileCodec::Passphrase();
    for (auto _ : state) {
        const Orvo::SaveCodecResult file = Orvo::SaveFileCodec::Encode(record, passphrase);
        if (!file.ok || !Engine::AtomicFile::Write(folder.File(), file.text)) {
            // SkipWithError marks the run as failed but does not leave the loop by itself, hence
            // the break.
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["record_bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LoadRecord(benchmark::State& state) {
    const SaveFolder folder;
    const std::string passphrase = Orvo::SaveFileCodec::Passphrase();
    // Encoding and writing happen once, outside the timing; the loop then reads the same file
    // again and again.
    const Orvo::SaveCodecResult file = Orvo::SaveFileCodec::Encode(Record(), passphrase);
    Engine::AtomicFile::Write(folder.File(), file.text);
    for (auto _ : state) {
        const auto text = Engine::ReadFile(folder.File());
        // A file that could not be read goes into Decode as an empty string, so there is one
        // failure check, on the decoder's result.
        const Orvo::SaveCodecResult record =
            Orvo::SaveFileCodec::Decode(text.value_or(""), passphrase);
        if (!record.ok) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(record.text.data());
    }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The cipher alone, to tell its share from the key derivation's and the disk's.
void BM_Rijndael256CbcEncrypt2KB(benchmark::State& state) {
    const std::string record = Record();
    // Key and IV are 32 bytes each, the 256 bits of the cipher's name. Their contents are
    // arbitrary filler, as only the time counts.
    const Engine::Bytes key(32, 7);
    const Engine::Bytes iv(32, 9);
    const Engine::ByteView plain(reinterpret_cast<const uint8_t*>(record.data()), record.size());
    for (auto _ : state) {
        // The Key and Iv objects are built inside the loop, so their construction is part of the
        // measured time.
        const Engine::Bytes cipher =
            Engine::Rijndael256Cbc::Encrypt(Engine::Rijndael256Cbc::Key(key.data(), 32),
                                            Engine::Rijndael256Cbc::Iv(iv.data(), 32), plain);
        benchmark::DoNotOptimize(cipher.data());
    }
    // Counts plaintext bytes, without padding, so the reported rate is record data per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_Rijndael256CbcEncrypt2KB)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
