/*
 * Checks the save format from both sides: text goes through Encode and back, while stored or
 * hand-built files go through Decode alone. A file is Base64 over a 32-byte salt, a 32-byte vector
 * and ciphertext in 32-byte blocks, under a key derived from the pass phrase and the salt. A
 * change to the codec has to keep the reference file readable, the size limit equal for writing
 * and reading, and a reason with each refusal.
 */
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RunSettings.h"
#include "engine/platform/crypto/Base64.h"
#include "engine/platform/crypto/Pbkdf2.h"
#include "engine/platform/crypto/Rijndael256Cbc.h"
#include "game/data/SaveFileCodec.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using Orvo::SaveFileCodec;

// EXPECT does not stop the caller: a missing fixture is reported by name and then read as empty
// text.
std::string Fixture(const char* name) {
    const auto text = Engine::ReadFile(std::string(FROSTING_FIXTURES_DIR "/savefile/") + name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

const std::string PASS = FROSTING_PASSPHASE_DEFAULT;

TEST(SaveFileCodec, DecodesTheReferenceFileByteForByte) {
    // Works only while the run setting gives the build's default phrase, which is why a test that
    // changes the setting has to clear it again.
    const auto record = SaveFileCodec::Decode(Fixture("example.dat"), SaveFileCodec::Passphrase());
    ASSERT_TRUE(record.ok) << record.error;
    EXPECT_EQ(record.text, Fixture("example.json"));
}

TEST(SaveFileCodec, EncodingsAreFreshEachTimeAndDecodeToTheSameText) {
    // Non-ASCII text checks that the record goes through as UTF-8 bytes unchanged.
    const std::string record = Fixture("example.json") + "\"name\":\"Zoë 😀\"";
    // With the extra text the record is no longer a single JSON value, and that does not matter
    // here: the codec handles text and leaves the JSON to its caller.
    const auto first = SaveFileCodec::Encode(record, PASS);
    const auto second = SaveFileCodec::Encode(record, PASS);
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_NE(first.text, second.text);
    // Layout: salt 32 + IV 32 + whole 32-byte blocks, and both the salt and the IV are new.
    const auto a = Engine::Base64::Decode(first.text);
    const auto b = Engine::Base64::Decode(second.text);
    ASSERT_TRUE(a && b);
    // Padding adds at least one byte, so a record that fills its blocks gets a whole block more:
    // 32 bytes take (32 / 32 + 1) * 32 = 64, and the file holds 128.
    EXPECT_EQ(a->size(), 64 + (record.size() / 32 + 1) * 32);
    EXPECT_NE(Engine::Bytes(a->begin(), a->begin() + 32),
              Engine::Bytes(b->begin(), b->begin() + 32));
    EXPECT_NE(Engine::Bytes(a->begin() + 32, a->begin() + 64),
              Engine::Bytes(b->begin() + 32, b->begin() + 64));
    for (const auto* file : {&first, &second}) {
        const auto back = SaveFileCodec::Decode(file->text, PASS);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.text, record);
    }
}

TEST(SaveFileCodec, ThePassphraseIsARunSettingWithTheBuildDefault) {
    // With nullopt the variable counts as unset during this test, so a value from the shell cannot
    // hide the build default.
    const TestSupport::ScopedEnvironment noEnvironment(
        std::string(SaveFileCodec::PASSPHASE_SETTING), std::nullopt);
    EXPECT_EQ(SaveFileCodec::Passphrase(), FROSTING_PASSPHASE_DEFAULT);
    Engine::RunSettings::Set(std::string(SaveFileCodec::PASSPHASE_SETTING), "another phrase");
    EXPECT_EQ(SaveFileCodec::Passphrase(), "another phrase");
    const auto encoded = SaveFileCodec::Encode("{}", SaveFileCodec::Passphrase());
    // Cleared before the assertions, because a failed ASSERT returns at once and would leave the
    // other phrase set for later tests.
    Engine::RunSettings::Clear();
    ASSERT_TRUE(encoded.ok);
    EXPECT_FALSE(SaveFileCodec::Decode(encoded.text, PASS).ok);
    EXPECT_TRUE(SaveFileCodec::Decode(encoded.text, "another phrase").ok);
}

TEST(SaveFileCodec, RefusesTextThatCouldNotBeReadBack) {
    // The byte 0xff never occurs in UTF-8 and Decode turns such plaintext away, so Encode has to
    // refuse it before a file is made.
    const auto result = SaveFileCodec::Encode("{\"name\":\"\xff\"}", PASS);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("UTF-8"), std::string::npos) << result.error;
}

// Salt and IV take 64 of the 786,432 bytes under 1 MiB of Base64, and the padding at least
// one: a record one byte longer than the largest makes a whole new block.
TEST(SaveFileCodec, TheLargestFileItWritesIsTheLargestAStartReads) {
    const size_t largest = SaveFileCodec::FILE_LIMIT / 4 * 3 - 64 - 1;
    // Both lengths take 24,574 blocks. 786,336 bytes fill 24,573 exactly and get a whole block of
    // padding; 786,367 bytes get a single byte of it.
    for (const size_t bytes : {largest - 31, largest}) {
        const auto file = SaveFileCodec::Encode(std::string(bytes, 'x'), PASS);
        ASSERT_TRUE(file.ok) << bytes << ": " << file.error;
        EXPECT_EQ(file.text.size(), SaveFileCodec::FILE_LIMIT);
        EXPECT_EQ(SaveFileCodec::Decode(file.text, PASS).text.size(), bytes);
    }
    const auto over = SaveFileCodec::Encode(std::string(largest + 1, 'x'), PASS);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.error.starts_with("too large")) << over.error;
}

// A well-formed file whose plaintext is exactly `plain` (for damaged-content cases).
std::string EncryptRaw(const Engine::Bytes& plain) {
    // Encode refuses text that is not UTF-8, so such a file has to be put together by hand, in the
    // order salt, vector, ciphertext.
    const Engine::Bytes salt(32, 0x11);
    const Engine::Bytes iv(32, 0x22);
    // The 1000 rounds and the 32-byte key have to match Decode. Otherwise these cases would fail
    // as a wrong pass phrase before the UTF-8 check is reached.
    const auto key = Engine::Pbkdf2::HmacSha1(PASS, salt, 1000, 32);
    const Engine::Bytes cipher =
        Engine::Rijndael256Cbc::Encrypt(Engine::Rijndael256Cbc::Key(key->data(), 32),
                                        Engine::Rijndael256Cbc::Iv(iv.data(), 32), plain);
    Engine::Bytes file = salt;
    file.insert(file.end(), iv.begin(), iv.end());
    file.insert(file.end(), cipher.begin(), cipher.end());
    return Engine::Base64::Encode(file);
}

TEST(SaveFileCodec, ExplainsWhyADamagedFileDoesNotDecode) {
    const std::string good = Fixture("example.dat");
    // Keeps the unsigned subtractions below from wrapping on a text that is too short.
    ASSERT_GE(good.size(), 64u) << "the reference save is missing or cut short";
    std::string flipped = good;
    // This character lies in the ciphertext, and its replacement is another Base64 letter, so the
    // file stays well formed and the damage shows only on decryption. Choosing between A and B
    // makes sure that it changes.
    flipped[flipped.size() - 10] = flipped[flipped.size() - 10] == 'A' ? 'B' : 'A';
    // Cutting 3 characters breaks a Base64 group; cutting 4 removes a whole group, so the text
    // still decodes but the ciphertext no longer fills its blocks. The bytes c0 80 are an overlong
    // form of zero and ed a0 80 is the surrogate U+D800, neither of which UTF-8 allows.
    const struct {
        const char* what;
        std::string text;
        std::string_view passphrase;
        const char* reason;
    } cases[] = {
        {"empty file", "", PASS, "truncated: too short"},
        {"not Base64", "this is not a save", PASS, "not Base64"},
        {"a space after the text", good + " ", PASS, "not Base64"},
        {"only salt and IV", Engine::Base64::Encode(Engine::Bytes(64, 1)), PASS,
         "truncated: too short"},
        {"cut inside a Base64 group", good.substr(0, good.size() - 3), PASS, "truncated: "},
        {"truncated ciphertext", good.substr(0, good.size() - 4), PASS,
         "truncated: the ciphertext"},
        {"wrong pass phrase", good, "Tesk7392", "wrong pass phrase or damaged: "},
        {"changed ciphertext", flipped, PASS, "wrong pass phrase or damaged: "},
        {"plaintext not UTF-8", EncryptRaw({'{', 0xc0, 0x80, '}'}), PASS, "not UTF-8"},
        {"plaintext with a surrogate", EncryptRaw({0xed, 0xa0, 0x80}), PASS, "not UTF-8"},
    };
    for (const auto& c : cases) {
        const auto result = SaveFileCodec::Decode(c.text, c.passphrase);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
        // A reason has to stay on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.what;
    }
}

TEST(SaveFileCodec, ToleratesTheLineBreakAnEditorAdds) {
    const std::string good = Fixture("example.dat");
    for (const char* ending : {"\n", "\r\n"}) {
        const auto result = SaveFileCodec::Decode(good + ending, PASS);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.text, Fixture("example.json"));
    }
    // One line ending is dropped and no more, so the second makes the file unreadable.
    EXPECT_FALSE(SaveFileCodec::Decode(good + "\n\n", PASS).ok);
}

}  // namespace
