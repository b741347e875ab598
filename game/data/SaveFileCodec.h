#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvo {

/// The outcome of encoding or decoding a save file.
struct SaveCodecResult {
    bool ok = false;
    /// The file text after Encode, the record text after Decode.
    std::string text;
    /// One line saying why it failed.
    std::string error;
};

/// The save file's layers: Base64 text of salt (32 bytes) + IV (32 bytes) + the record's
/// UTF-8 text encrypted with Rijndael-256 (256-bit block and key) in CBC mode with PKCS #7
/// padding; the key is PBKDF2-HMAC-SHA1 of the pass phrase over the salt.
class SaveFileCodec {
public:
    static constexpr size_t SALT_SIZE = 32;
    static constexpr size_t IV_SIZE = 32;
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;
    /// The largest save file a start reads; Encode makes none larger, so whatever is written
    /// can be read back.
    static constexpr size_t FILE_LIMIT = 1024 * 1024;
    /// The run setting that holds the pass phrase (default from the build option).
    static constexpr std::string_view PASSPHASE_SETTING = "FROSTING_PASSPHASE";

    /// The pass phrase of this run: the setting, else the build's default.
    static std::string Passphrase();

    /// Encrypts UTF-8 `plaintext` with a fresh salt and IV; fails for text that is not UTF-8
    /// or whose file would pass FILE_LIMIT (either could never be read back), or when the
    /// random generator fails.
    static SaveCodecResult Encode(std::string_view plaintext, std::string_view passphrase);
    /// Recovers the record text; fails with a reason that starts with what went wrong ("not
    /// Base64", "truncated", "wrong pass phrase or damaged"). A trailing line break is tolerated.
    static SaveCodecResult Decode(std::string_view fileText, std::string_view passphrase);
};

}  // namespace Orvo
