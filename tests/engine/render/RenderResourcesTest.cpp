/*
 * Loads textures, materials, meshes and sprites by path and checks both what a good file yields
 * and what a bad one falls back to. Each test writes its files into a temporary folder that the
 * fixture makes the resource root, then loads them by name without extension. A log capture around
 * the bad cases counts lines, so that a fallback is reported exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

class RenderResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        // Read before SetRoot replaces it, so TearDown can put it back for later tests. The
        // process id in the folder name keeps test processes that run side by side apart.
        previousRoot = Resources::Root();
        root = std::filesystem::temp_directory_path() /
               ("frosting-render-assets-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Textures");
        Resources::SetRoot(root.string());
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& content) {
        // Binary mode keeps image bytes as they are, and the temporary stream closes at the end of
        // the statement, so the file is complete before a load reads it.
        std::ofstream(root / name, std::ios::binary) << content;
    }
    static Texture TwoByTwo() {
        Texture t(2, 2);
        // Bottom row red, green; top row blue, white (rows bottom to top).
        t.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        return t;
    }
    static bool IsMagenta(const Texture& t) {
        return t.width > 0 && t.pixels[0] == 255 && t.pixels[1] == 0 && t.pixels[2] == 255;
    }

    std::string previousRoot;
    std::filesystem::path root;
};

}  // namespace

TEST_F(RenderResourcesTest, PngRoundTripKeepsRowsBottomToTop) {
    Write("Textures/Tiles.png", PngFile::Encode(TwoByTwo()));
    const auto t = Resources::Load<Texture>("Textures/Tiles");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "Textures/Tiles");
    EXPECT_EQ(t->width, 2);
    EXPECT_EQ(t->pixels, TwoByTwo().pixels);
}

TEST_F(RenderResourcesTest, MissingOrCorruptImagesLoadMagentaWithOneErrorLine) {
    // Opens like a PNG but has no image behind it, so the failure comes from the contents and not
    // from a missing file.
    Write("Textures/Broken.png", "\x89PNG but not really");
    for (const char* path : {"Textures/Absent", "Textures/Broken"}) {
        LogCapture log;
        const auto t = Resources::Load<Texture>(path);
        ASSERT_TRUE(t) << path;
        EXPECT_TRUE(IsMagenta(*t)) << path;
        EXPECT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_TRUE(log.Contains(path)) << path;
    }
}

TEST_F(RenderResourcesTest, MaterialFilesSetShaderAndEveryKindOfProperty) {
    Write("Textures/Tiles.png", PngFile::Encode(TwoByTwo()));
    // Four numbers make a colour, one number a float, and an object a texture with offset and
    // scale. The string fits none of these and costs one log line, while the other properties
    // still apply.
    Write("Cake.material.json", R"({
        "shader": "Frosting/Cake", "renderQueue": 2100,
        "properties": {
            "_CakeColor": [1, 0.5, 0.25, 1],
            "_Glossiness": 12,
            "_ToppingTex": {"texture": "Textures/Tiles", "offset": [0.5, 0], "scale": [6, 1]},
            "_Broken": "not a value"
        }})");
    LogCapture log;
    const auto m = Resources::Load<Material>("Cake");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetShader()->name, "Frosting/Cake");
    EXPECT_EQ(m->GetRenderQueue(), 2100);
    EXPECT_EQ(m->GetColor("_CakeColor"), Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(m->GetFloat("_Glossiness"), 12);
    EXPECT_EQ(m->GetTexture("_ToppingTex")->name, "Textures/Tiles");
    EXPECT_EQ(m->GetTextureOffset("_ToppingTex"), glm::vec2(0.5f, 0));
    EXPECT_EQ(m->GetTextureScale("_ToppingTex"), glm::vec2(6, 1));
    EXPECT_EQ(log.Count("_Broken"), 1);
}

TEST_F(RenderResourcesTest, MeshFilesAreCheckedBeforeUse) {
    Write("Good.mesh.json",
          R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "uv": [0,0, 1,0, 0,1], "indices": [0, 2, 1]})");
    // Index 5 is past the three vertices, so the load gives an empty mesh rather than one that
    // points outside its lists.
    Write("Bad.mesh.json", R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 2, 5]})");
    const auto good = Resources::Load<Mesh>("Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->vertices.size(), 3u);
    EXPECT_EQ(good->uv[1], glm::vec2(1, 0));
    EXPECT_TRUE(good->IsValid());

    LogCapture log;
    const auto bad = Resources::Load<Mesh>("Bad");
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->vertices.empty());
    EXPECT_EQ(log.Count("Bad"), 1);
    // No such file was written, so this path is served without the folder.
    EXPECT_FALSE(Resources::Load<Mesh>("Builtin/Cube")->vertices.empty());
}

TEST_F(RenderResourcesTest, SpritesTakeTheirRectangleFromSidecarData) {
    Write("Textures/Tiles.png", PngFile::Encode(TwoByTwo()));
    Write("Textures/Tiles.sprite.json",
          R"({"rect": [1, 0, 1, 2], "border": [0, 1, 0, 0], "pixelsPerUnit": 50})");
    const auto s = Resources::Load<Sprite>("Textures/Tiles");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect, glm::vec4(1, 0, 1, 2));
    EXPECT_EQ(s->border, glm::vec4(0, 1, 0, 0));
    EXPECT_EQ(s->pixelsPerUnit, 50);
    // The rectangle is x, y, width, height in pixels; the result is two corners as parts of the
    // texture: x from 1/2 to (1 + 1)/2, y from 0/2 to (0 + 2)/2.
    EXPECT_EQ(s->UvRect(), glm::vec4(0.5f, 0, 1, 1));
    EXPECT_TRUE(s->texture->mipmaps);

    Write("Textures/Splash.png", PngFile::Encode(TwoByTwo()));
    Write("Textures/Splash.sprite.json", R"({"mipmaps": false})");
    EXPECT_FALSE(Resources::Load<Sprite>("Textures/Splash")->texture->mipmaps);

    Write("Textures/Plain.png", PngFile::Encode(TwoByTwo()));
    // A rectangle of the wrong kind gives way to the whole 2 by 2 texture.
    Write("Textures/Plain.sprite.json", R"({"rect": "everything"})");
    LogCapture log;
    const auto plain = Resources::Load<Sprite>("Textures/Plain");
    EXPECT_EQ(plain->rect, glm::vec4(0, 0, 2, 2));
    EXPECT_EQ(log.Count("Textures/Plain"), 1);
}
