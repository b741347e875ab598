// frosting-tool save decode FILE | save encode JSON OUT: the save file's record as text.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "engine/platform/AtomicFile.h"
#include "game/data/SaveFileCodec.h"

namespace {

// Returns the exit code for a failure, so a caller can report and leave in one statement.
int Fail(const std::string& line) {
    fmt::print(stderr, "{}\n", line);
    return 1;
}

// Standard output gets nothing but the record: failures go to stderr, and decoding must have
// succeeded before the first byte is written. A redirected output is therefore never mixed with
// messages.
int DecodeSave(const std::string& file) {
    std::string error;
    const std::optional<std::string> text = Engine::ReadFile(file, &error);
    if (!text) {
        return Fail(fmt::format("save decode: cannot read {}: {}", file, error));
    }
    const Orvo::SaveCodecResult record =
        Orvo::SaveFileCodec::Decode(*text, Orvo::SaveFileCodec::Passphrase());
    if (!record.ok) {
        return Fail(fmt::format("save decode: {}: {}", file, record.error));
    }
    // Exactly the record's bytes, so that the output can be encoded again unchanged.
    if (std::fwrite(record.text.data(), 1, record.text.size(), stdout) != record.text.size() ||
        std::fflush(stdout) != 0) {
        return Fail("save decode: cannot write the output");
    }
    return 0;
}

// The input is read, checked and encoded before OUT is touched, so a failure in those steps leaves
// an existing save file alone.
int EncodeSave(const std::string& jsonFile, const std::string& out) {
    std::string error;
    const std::optional<std::string> text = Engine::ReadFile(jsonFile, &error);
    if (!text) {
        return Fail(fmt::format("save encode: cannot read {}: {}", jsonFile, error));
    }
    // The game reads the record as one JSON object; anything else would load as a first run.
    if (!nlohmann::json::parse(*text, nullptr, false).is_object()) {
        // Broken JSON parses to a discarded value, which is not an object either, so a cut-off
        // record and a valid array such as [1,2] both end here.
        return Fail(fmt::format("save encode: {} is not a JSON object", jsonFile));
    }
    // The text is encoded as it was read, not as the parsed value would print, which keeps
    // spacing, key order and number format. Decoding asks the same Passphrase() call, so both runs
    // must see the same pass phrase for a record to make the round trip.
    const Orvo::SaveCodecResult file =
        Orvo::SaveFileCodec::Encode(*text, Orvo::SaveFileCodec::Passphrase());
    if (!file.ok) {
        return Fail(fmt::format("save encode: {}: {}", jsonFile, file.error));
    }
    return Engine::AtomicFile::Write(out, file.text) ? 0 : 1;
}

}  // namespace

void AddSaveCommand(CLI::App& app, int& exitCode) {
    CLI::App* save = app.add_subcommand(
        "save",
        "Read or write a save file (pass phrase from FROSTING_PASSPHASE, else the build's)");
    // Exactly one of decode and encode must be given; save alone is a usage error.
    save->require_subcommand(1);

    // Each subcommand has its own strings, shared with its callback because that runs after this
    // function has returned.
    auto decodeFile = std::make_shared<std::string>();
    CLI::App* decode = save->add_subcommand("decode", "Print the record text of a save file");
    decode->add_option("FILE", *decodeFile, "save file")->required();
    decode->callback([decodeFile, &exitCode] { exitCode = DecodeSave(*decodeFile); });

    auto jsonFile = std::make_shared<std::string>();
    auto outFile = std::make_shared<std::string>();
    CLI::App* encode = save->add_subcommand("encode", "Write a save file from a JSON record");
    encode->add_option("JSON", *jsonFile, "record text (a JSON object)")->required();
    encode->add_option("OUT", *outFile, "save file to write")->required();
    encode->callback(
        [jsonFile, outFile, &exitCode] { exitCode = EncodeSave(*jsonFile, *outFile); });
}
