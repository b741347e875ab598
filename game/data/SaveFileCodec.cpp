/*
 * Turns the record text into the save file's text and back. Encode checks the text, draws salt and
 * IV together, derives the key from pass phrase and salt, encrypts, and wraps header plus
 * ciphertext in Base64. Decode undoes the layers in the opposite order and checks the sizes before
 * it derives the key. Both report a failure as a result with a reason, and both need the same pass
 * phrase, since nothing is remembered between calls.
 */
#include "game/data/SaveFileCodec.h"

#include <fmt/format.h>

#include <optional>

#include "engine/platform/RunSettings.h"
#include "engine/platform/crypto/Base64.h"
#include "engine/platform/crypto/Pbkdf2.h"
#include "engine/platform/crypto/Rijndael256Cbc.h"
#include "engine/platform/crypto/SecureRandom.h"

namespace Orvo {
namespace {

using Engine::Bytes;
using Engine::ByteView;
using Engine::Rijndael256;

// In the decoded file, bytes 0 to 31 are the salt, bytes 32 to 63 the IV, and the ciphertext
// starts at byte 64.
constexpr size_t HEADER_SIZE = SaveFileCodec::SALT_SIZE + SaveFileCodec::IV_SIZE;
static_assert(SaveFileCodec::IV_SIZE == Rijndael256::BLOCK_SIZE);
static_assert(SaveFileCodec::Keysize / 8 == Rijndael256::KEY_SIZE);

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsUtf8(ByteView bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t length = 0;
        uint32_t low = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2, low = 0x80, code = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, low = 0x800, code = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, low = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end of the
        // text is refused without reading past it.
        if (i + length > bytes.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (bytes[i + k] & 0x3f);
        }
        // The bytes C0 80 decode to 0, below the 0x80 a two-byte form must reach, and are refused
        // as overlong. ED A0 80 decodes to 0xD800, a surrogate, and is refused too.
        if (code < low || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

SaveCodecResult Failure(std::string reason) {
    return {.ok = false, .text = {}, .error = reason};
}

std::optional<Bytes> DeriveKey(std::string_view passphrase, ByteView salt) {
    return Engine::Pbkdf2::HmacSha1(passphrase, salt, SaveFileCodec::DerivationIterations,
                                    SaveFileCodec::Keysize / 8);
}

}  // namespace

std::string SaveFileCodec::Passphrase() {
    return Engine::RunSettings::Get(PASSPHASE_SETTING, FROSTING_PASSPHASE_DEFAULT);
}

SaveCodecResult SaveFileCodec::Encode(std::string_view plaintext, std::string_view passphrase) {
    if (!IsUtf8(AsBytes(plaintext))) {
        return Failure("the record text is not UTF-8");
    }
    std::optional<Bytes> header = Engine::SecureRandom::Generate(HEADER_SIZE);
    if (!header) {
        return Failure("no random salt and IV");
    }
    const ByteView salt = ByteView(*header).first(SALT_SIZE);
    const std::optional<Bytes> key = DeriveKey(passphrase, salt);
    if (!key) {
        return Failure("key derivation failed");
    }
    const Bytes ciphertext = Engine::Rijndael256Cbc::Encrypt(
        Engine::Rijndael256Cbc::Key(key->data(), Rijndael256::KEY_SIZE),
        Engine::Rijndael256Cbc::Iv(header->data() + SALT_SIZE, IV_SIZE), AsBytes(plaintext));
    // Appending may move the header's storage, which `salt` points into, so the key and the
    // ciphertext must be made first.
    header->insert(header->end(), ciphertext.begin(), ciphertext.end());
    std::string text = Engine::Base64::Encode(*header);
    // Measured on the finished text, because header, padding and Base64 (four characters for three
    // bytes) all add to the record's own size.
    if (text.size() > FILE_LIMIT) {
        return Failure(fmt::format(
            "too large: a record of {} bytes makes a file of {}, over the {} a start reads",
            plaintext.size(), text.size(), FILE_LIMIT));
    }
    return {.ok = true, .text = std::move(text), .error = {}};
}

SaveCodecResult SaveFileCodec::Decode(std::string_view fileText, std::string_view passphrase) {
    // Text editors add a final line break; it is no part of the Base64.
    if (fileText.ends_with('\n')) {
        fileText.remove_suffix(fileText.ends_with("\r\n") ? 2 : 1);
    }
    const std::optional<Bytes> bytes = Engine::Base64::Decode(fileText);
    if (!bytes) {
        return Failure(Engine::Base64::IsAlphabetText(fileText)
                           ? "truncated: the Base64 text stops inside a group of four"
                           : "not Base64 text");
    }
    // Padding is added even to an empty record, so the shortest save is 64 header bytes and one
    // 32-byte block, 96 in all.
    if (bytes->size() < HEADER_SIZE + Rijndael256::BLOCK_SIZE) {
        return Failure(fmt::format("truncated: too short: {} bytes, a save holds at least {}",
                                   bytes->size(), HEADER_SIZE + Rijndael256::BLOCK_SIZE));
    }
    const ByteView all(*bytes);
    if ((all.size() - HEADER_SIZE) % Rijndael256::BLOCK_SIZE != 0) {
        return Failure(
            fmt::format("truncated: the ciphertext of {} bytes is not whole 32-byte blocks",
                        all.size() - HEADER_SIZE));
    }
    const std::optional<Bytes> key = DeriveKey(passphrase, all.first(SALT_SIZE));
    if (!key) {
        return Failure("key derivation failed");
    }
    const std::optional<Bytes> plain = Engine::Rijndael256Cbc::Decrypt(
        Engine::Rijndael256Cbc::Key(key->data(), Rijndael256::KEY_SIZE),
        Engine::Rijndael256Cbc::Iv(all.data() + SALT_SIZE, IV_SIZE), all.subspan(HEADER_SIZE));
    if (!plain) {
        return Failure("wrong pass phrase or damaged: the padding does not check");
    }
    // A wrong key can still produce valid padding by chance, for example a last byte of 1, so the
    // text is checked as well.
    if (!IsUtf8(*plain)) {
        return Failure("wrong pass phrase or damaged: the text is not UTF-8");
    }
    return {.ok = true, .text = std::string(plain->begin(), plain->end()), .error = {}};
}

}  // namespace Orvo
