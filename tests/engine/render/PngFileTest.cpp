/*
 * Checks that a picture's size is judged from its header, so that an oversized one is refused with
 * a reason before its pixels are decoded. Small encoded pictures with altered headers stand for
 * huge ones, and a picture at the limit has to survive encoding and decoding.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PngFile.h"

namespace {

using Engine::PngFile;

// A real 2x2 PNG whose header claims `width` x `height`.
std::string PngDeclaring(uint32_t width, uint32_t height) {
    Engine::Texture texture(2, 2);
    std::string png = PngFile::Encode(texture);
    // A PNG holds its width at byte 16 and its height at byte 20, high byte first: 4097 becomes 0,
    // 0, 16, 1.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PngFile, RefusesHugePicturesFromTheirHeaderBeforeDecoding) {
    const struct {
        uint32_t width;
        uint32_t height;
        const char* refusal;
    } cases[] = {
        {16384, 16384, "16384x16384 pixels, more than 4096 on a side"},
        {4097, 2, "4097x2 pixels"},
        {2, 100000, "2x100000 pixels"},
    };
    for (const auto& c : cases) {
        const std::string png = PngDeclaring(c.width, c.height);
        EXPECT_EQ(PngFile::Refusal(png).find(c.refusal), 0u) << PngFile::Refusal(png);
        std::string error;
        EXPECT_EQ(PngFile::Decode(png, error), nullptr);
        EXPECT_EQ(error, PngFile::Refusal(png)) << "decoded before refusing";
    }
    std::string error;
    EXPECT_EQ(PngFile::Decode("not a picture", error), nullptr);
    EXPECT_EQ(error, "no image header");
}

TEST(PngFile, DecodesPicturesUpToTheLimit) {
    // A single row reaches the limit with little memory; byte 4 is the first channel of the second
    // pixel.
    Engine::Texture texture(PngFile::MAX_SIDE, 1);
    texture.pixels[4] = 200;
    const std::string png = PngFile::Encode(texture);
    EXPECT_EQ(PngFile::Refusal(png), "");
    std::string error;
    const auto back = PngFile::Decode(png, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->width, PngFile::MAX_SIDE);
    EXPECT_EQ(back->pixels[4], 200);
}

}  // namespace
