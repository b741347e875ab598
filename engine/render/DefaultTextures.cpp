/*
 * Builds small textures in code, each on the first call of its getter, and keeps it in a
 * function-local static. Callers share one object per getter, so a change made through one pointer
 * shows everywhere that texture is used.
 */
#include "engine/render/DefaultTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

std::shared_ptr<Texture> Solid(const char* name, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto t = std::make_shared<Texture>(4, 4);
    for (size_t i = 0; i < t->pixels.size(); i += 4) {
        t->pixels[i] = r;
        t->pixels[i + 1] = g;
        t->pixels[i + 2] = b;
        t->pixels[i + 3] = a;
    }
    t->name = name;
    t->filter = TextureFilter::Point;
    t->mipmaps = false;
    return t;
}

}  // namespace

std::shared_ptr<Texture> DefaultTextures::White() {
    static const auto t = Solid("white", 255, 255, 255, 255);
    return t;
}

std::shared_ptr<Texture> DefaultTextures::Black() {
    static const auto t = Solid("black", 0, 0, 0, 255);
    return t;
}

std::shared_ptr<Texture> DefaultTextures::Clear() {
    static const auto t = Solid("clear", 0, 0, 0, 0);
    return t;
}

std::shared_ptr<Texture> DefaultTextures::Missing() {
    static const auto t = Solid("missing", 255, 0, 255, 255);
    return t;
}

// Alpha falls from the centre to the rim along a smoothstep curve, while the colour stays white
// even where alpha is 0, so filtering blends in no dark fringe.
std::shared_ptr<Texture> DefaultTextures::SoftDot() {
    static const auto t = [] {
        constexpr int SIZE = 32;
        auto dot = std::make_shared<Texture>(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Samples at pixel centres, mapping 0..31 to -0.96875..0.96875, which keeps the
                // dot symmetric about the middle.
                const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Corners lie about 1.37 from the centre. Without the clamp their negative value
                // would be squared below and come out about half opaque.
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                uint8_t* p = &dot->pixels[static_cast<size_t>((y * SIZE + x) * 4)];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(std::lround(a * a * (3 - 2 * a) * 255));
            }
        }
        dot->name = "soft dot";
        dot->wrap = TextureWrap::Clamp;
        dot->mipmaps = false;
        return dot;
    }();
    return t;
}

}  // namespace Engine
