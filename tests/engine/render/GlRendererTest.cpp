/*
 * Renders small scenes through a real GL context and checks the resulting pixels, draw counts,
 * texture names and log lines. A test typically fills a RenderScene with cameras, lights and
 * meshes, renders it with RenderAndRead and samples points of the returned image with ExpectColor.
 * The shadow tests instead compare whole images byte for byte, setting pictures drawn with cached
 * surfaces against ones drawn in full. Settings such as the render scale stay on the display's
 * renderer, so the tests that change one put it back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <epoxy/gl.h>
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/DefaultTextures.h"
#include "engine/render/LayerCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Primitives.h"
#include "engine/render/gl/GlProgram.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/RenderScene.h"

using namespace Engine;
using TestSupport::Brightness;
using TestSupport::PixelAt;
using TestSupport::RenderAndRead;

namespace {

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. The shared
// pointer lets one mesh serve several objects.
std::shared_ptr<Mesh> MakeMesh(void (*build)(Mesh&)) {
    auto mesh = std::make_shared<Mesh>();
    build(*mesh);
    return mesh;
}

// Compares red, green and blue but not alpha. The default tolerance of 0.02 is about five steps of
// an 8-bit channel, enough for rounding such as 0.5 stored as 127 or 128.
void ExpectColor(const Texture& image, int x, int y, const glm::vec4& expected,
                 float tolerance = 0.02f) {
    const glm::vec4 c = PixelAt(image, x, y);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(c[i], expected[i], tolerance)
            << "channel " << i << " at (" << x << ", " << y << ")";
    }
}

}  // namespace

TEST(GlRenderer, EveryBuiltinShaderCompilesForDesktopAndEs) {
    for (GraphicsApi api : {GraphicsApi::Desktop, GraphicsApi::Gles}) {
        // Declared inside the loop because a program is compiled by the context that is current:
        // each API needs a display of its own.
        REQUIRE_GL_DISPLAY(display, {64, 64}, api);
        for (const auto& shader : Shader::All()) {
            std::string error;
            EXPECT_TRUE(GlProgram::Compile(*shader, error))
                << shader->name << (api == GraphicsApi::Gles ? " (ES): " : " (desktop): ") << error;
        }
    }
}

TEST(GlRenderer, FrontFacesAreClockwiseAsTheViewerSeesThem) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    // A quad faces −z: seen from −z it shows, from +z it is culled.
    struct Case {
        glm::vec3 eye;
        bool visible;
    };
    for (const Case& c : {Case{{0, 0, -3}, true}, Case{{0, 0, 3}, false}}) {
        TestSupport::RenderScene scene;
        scene.AddCamera(c.eye, {0, 0, 0});
        scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Quad(m, 2, 2); }), "Frosting/Unlit Color",
                      {0, 0, 0}, Color(1, 1, 0, 1));
        const Texture frame = RenderAndRead(*display, scene.runtime);
        // A culled quad leaves the camera's dark grey background in the middle of the picture.
        ExpectColor(frame, 32, 32,
                    c.visible ? glm::vec4(1, 1, 0, 1) : glm::vec4(0.1f, 0.1f, 0.1f, 1));
    }
}

TEST(GlRenderer, LitSurfacesAreBrightTowardsTheLightAndKeepTheirColour) {
    REQUIRE_GL_DISPLAY(display, {128, 128});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 0, -4}, {0, 0, 0});
    scene.AddLight({1, 0, 0.2f});  // shines towards +x: the −x side (screen left) is lit
    scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Sphere(m, 1, 48, 32); }), "Frosting/Lit",
                  {0, 0, 0}, Color(1, 0.4f, 0.6f, 1));
    const Texture frame = RenderAndRead(*display, scene.runtime);
    // The two points lie 24 pixels left and right of the sphere's centre at x = 64, so they differ
    // in how they face the light and not in their distance from the middle.
    const float lit = Brightness(frame, 40, 64), dark = Brightness(frame, 88, 64);
    EXPECT_GT(lit, dark + 0.2f);
    const glm::vec4 c = PixelAt(frame, 40, 64);
    EXPECT_GT(c.x, c.y);  // the icing's pink survives the lighting
    EXPECT_GT(c.z, c.y);
    ExpectColor(frame, 2, 2, {0.1f, 0.1f, 0.1f, 1});  // background
}

TEST(GlRenderer, IcingDrawsMeshesWoundInwardsAsTheirOutside) {
    REQUIRE_GL_DISPLAY(display, {128, 128});
    // The brush winds its tubes inwards: the icing shader must show such a sphere exactly as a
    // plain lit surface shows one wound the usual way.
    auto render = [&display](const char* shader, bool woundInwards) {
        auto sphere = MakeMesh([](Mesh& m) { Primitives::Sphere(m, 1, 48, 32); });
        if (woundInwards) {
            // Swapping two corners of a triangle reverses its winding and touches only the
            // indices; the vertices, and with them the normals, stay as they were.
            for (size_t i = 0; i + 2 < sphere->indices.size(); i += 3) {
                std::swap(sphere->indices[i + 1], sphere->indices[i + 2]);
            }
        }
        TestSupport::RenderScene scene;
        scene.AddCamera({0, 0, -4}, {0, 0, 0});
        scene.AddLight({1, -0.5f, 0.6f});
        scene.AddMesh(sphere, shader, {0, 0, 0}, Color(1, 0.4f, 0.6f, 1));
        return RenderAndRead(*display, scene.runtime);
    };
    const Texture outside = render("Frosting/Lit", false);
    const Texture icing = render("Frosting/Icing", true);
    // The centre and four points 24 pixels from it, where the light falls differently on each
    // side: a normal flipped the wrong way would change the shading there.
    for (const glm::ivec2 p : {glm::ivec2{40, 64}, {64, 64}, {88, 64}, {64, 40}, {64, 88}}) {
        ExpectColor(icing, p.x, p.y, PixelAt(outside, p.x, p.y));
    }
}

TEST(GlRenderer, CamerasDrawInDepthOrderIntoTheirRectanglesAndLayers) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    struct Case {
        float leftDepth, rightDepth;
        glm::vec4 rightPixel;
    };
    // The right-half camera shows green unless the full-screen one renders after it.
    for (const Case& c : {Case{0, 1, {0, 1, 0, 1}}, Case{2, 1, {1, 0, 0, 1}}}) {
        TestSupport::RenderScene scene;
        Camera* full = scene.AddCamera({0, 0, -3}, {0, 0, 0});
        full->backgroundColor = Color(1, 0, 0, 1);
        full->depth = c.leftDepth;
        // Every layer but 5, the one the quad is put on. The other camera's mask of 0 draws no
        // layer at all, so it contributes only the clear of its rectangle.
        full->cullingMask = ~(1 << 5);
        Camera* half = scene.AddCamera({0, 0, -3}, {0, 0, 0});
        half->backgroundColor = Color(0, 1, 0, 1);
        half->depth = c.rightDepth;
        half->rect = {0.5f, 0, 0.5f, 1};
        half->cullingMask = 0;
        // On a layer neither camera draws.
        scene
            .AddMesh(MakeMesh([](Mesh& m) { Primitives::Quad(m, 10, 10); }), "Frosting/Unlit Color",
                     {0, 0, 0})
            ->SetLayer(5);
        const Texture frame = RenderAndRead(*display, scene.runtime);
        ExpectColor(frame, 8, 32, {1, 0, 0, 1});
        ExpectColor(frame, 56, 32, c.rightPixel);
    }
}

TEST(GlRenderer, BrokenShadersAndMissingImagesDrawMagentaWithOneErrorLine) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 0, -3}, {0, 0, 0});
    // The fragment shader uses the undeclared name `nothing`, so it cannot compile.
    auto broken =
        std::make_shared<Shader>("Test/Broken", "void main() { gl_Position = vec4(0.0); }",
                                 "out vec4 fragColor; void main() { fragColor = nothing; }");
    GameObject* left = scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Quad(m, 2, 4); }),
                                     "Frosting/Unlit Color", {-1, 0, 0});
    left->GetComponent<MeshRenderer>()->GetMaterial()->SetShader(broken);
    GameObject* right = scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Quad(m, 2, 4); }),
                                      "Frosting/Unlit Texture", {1, 0, 0});
    // Starts before the image is loaded and before the first frame, so an error line is counted
    // whichever of the two writes it.
    LogCapture log;
    right->GetComponent<MeshRenderer>()->GetMaterial()->SetMainTexture(
        Resources::Load<Texture>("Nowhere/Missing"));
    Texture frame;
    // Several frames use the same broken shader and missing image; one line each at the end shows
    // that the errors are not repeated per frame.
    for (int i = 0; i < 3; ++i) {
        frame = RenderAndRead(*display, scene.runtime);
    }
    ExpectColor(frame, 16, 32, {1, 0, 1, 1});
    ExpectColor(frame, 48, 32, {1, 0, 1, 1});
    EXPECT_EQ(log.Count("Test/Broken"), 1);
    EXPECT_EQ(log.Count("Nowhere/Missing"), 1);
}

TEST(GlRenderer, InterfaceListIsDrawnOverTheSceneWithTexturesAndClipping) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 0, -3}, {0, 0, 0});
    // A glyph-like atlas: coverage only in alpha, left half covered.
    Texture atlas(2, 1);
    // Both texels are black and differ only in alpha. White on the covered half therefore proves
    // that the colour comes from the vertices and the texture gives only coverage.
    atlas.pixels = {0, 0, 0, 255, 0, 0, 0, 0};
    atlas.filter = TextureFilter::Point;
    atlas.mipmaps = false;

    UIDrawList ui;
    auto quad = [&ui](glm::vec2 from, glm::vec2 to, glm::vec4 color) {
        // Indices count from the start of the shared vertex list, so each quad is offset by the
        // vertices already there: the second one uses 4 to 7.
        const uint32_t base = static_cast<uint32_t>(ui.vertices.size());
        ui.vertices.push_back({{from.x, from.y}, {0, 0}, color});
        ui.vertices.push_back({{from.x, to.y}, {0, 1}, color});
        ui.vertices.push_back({{to.x, to.y}, {1, 1}, color});
        ui.vertices.push_back({{to.x, from.y}, {1, 0}, color});
        ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    quad({0, 0}, {64, 32}, {0, 0, 1, 1});
    ui.commands.push_back({nullptr, 0, 6, {0, 0, 32, 64}, false});  // clipped to the left half
    quad({0, 32}, {64, 64}, {1, 1, 1, 1});
    // Draws six indices from the sixth on, the second quad. The all-zero rectangle means no
    // clipping here, as the white pixel expected at (16, 48) shows.
    ui.commands.push_back({&atlas, 6, 6, {0, 0, 0, 0}, true});

    const Texture frame = RenderAndRead(*display, scene.runtime, &ui);
    ExpectColor(frame, 16, 16, {0, 0, 1, 1});
    ExpectColor(frame, 48, 16, {0.1f, 0.1f, 0.1f, 1});  // outside the clip rectangle
    ExpectColor(frame, 16, 48, {1, 1, 1, 1});           // covered glyph texel: vertex colour
    ExpectColor(frame, 48, 48, {0.1f, 0.1f, 0.1f, 1});  // uncovered texel: see-through
}

TEST(GlRenderer, AChangingTextureShowsEachChangeWithoutRewritingWhatTheLastFrameRead) {
    REQUIRE_GL_DISPLAY(display, {32, 32});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 0, -3}, {0, 0, 0});
    Texture video(2, 2);
    // With point filtering and no mipmaps a sampled pixel is exactly one texel, so traces of an
    // older frame could not hide in a blend.
    video.filter = TextureFilter::Point;
    video.mipmaps = false;
    UIDrawList ui;
    ui.vertices = {{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                   {{0, 32}, {0, 1}, {1, 1, 1, 1}},
                   {{32, 32}, {1, 1}, {1, 1, 1, 1}},
                   {{32, 0}, {1, 0}, {1, 1, 1, 1}}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    ui.commands.push_back({&video, 0, 6, {0, 0, 0, 0}, false});

    // Frames of a video, the fourth at a new size (an atlas that grew).
    const struct {
        int height;
        glm::vec4 color;
    } frames[] = {{2, {1, 0, 0, 1}}, {2, {0, 1, 0, 1}}, {2, {0, 0, 1, 1}},
                  {4, {1, 1, 0, 1}}, {4, {0, 1, 1, 1}}, {4, {1, 0, 1, 1}}};
    // GL never gives a texture the name 0, so the first comparison also demands that some texture
    // is bound.
    GLint lastName = 0;
    for (const auto& f : frames) {
        video.height = f.height;
        // Two texels per row and four bytes per texel: 16 bytes at height 2, 32 at height 4.
        video.pixels.resize(static_cast<size_t>(2 * f.height * 4));
        for (size_t i = 0; i < video.pixels.size(); i += 4) {
            for (int c = 0; c < 4; ++c) {
                video.pixels[i + static_cast<size_t>(c)] = static_cast<uint8_t>(f.color[c] * 255);
            }
        }
        // The pixels were overwritten in place, so the change has to be announced before the
        // render that is meant to show it.
        video.MarkChanged();
        const Texture frame = RenderAndRead(*display, scene.runtime, &ui);
        ExpectColor(frame, 16, 16, f.color);
        GLint name = 0;
        // Asks for the texture still bound after the frame. The interface is drawn over the scene
        // and its one command uses the video, so that is the binding expected here. Only
        // neighbouring frames are compared: two textures used in turn would pass.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        EXPECT_NE(name, lastName) << "wrote into the texture the last frame drew from";
        lastName = name;
    }
}

TEST(GlRenderer, ScreenshotIsTheLastFrameAtThePixelSize) {
    REQUIRE_GL_DISPLAY(display, {96, 48});
    TestSupport::RenderScene scene;
    Camera* camera = scene.AddCamera({0, 0, -3}, {0, 0, 0});
    camera->backgroundColor = Color(0, 0.5f, 1, 1);
    scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Quad(m, 1, 10); }), "Frosting/Unlit Color",
                  {0, 0, 0}, Color(1, 0, 0, 1));
    // Renders without reading back, so the screenshot itself has to fetch the finished frame.
    display->Render(scene.runtime, nullptr);
    const std::string path =
        (std::filesystem::temp_directory_path() / "frosting-screenshot-test.png").string();
    ASSERT_TRUE(display->SaveScreenshot(path));
    std::string error;
    const auto bytes = Resources::ReadFile(path);
    ASSERT_TRUE(bytes);
    const auto image = PngFile::Decode(*bytes, error);
    // The bytes are already in memory, and removing the file before the next assertion leaves
    // nothing behind if decoding failed.
    std::remove(path.c_str());
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 96);
    EXPECT_EQ(image->height, 48);
    ExpectColor(*image, 48, 24, {1, 0, 0, 1});
    ExpectColor(*image, 4, 24, {0, 0.5f, 1, 1});
}

namespace {

// A table in the shadow of a box that holds still and a ball that may move, seen from above;
// the light camera draws depth and publishes what the receivers read, as a shadow caster does.
struct ShadowScene {
    // The box and the ball are the two casters; the table only receives. The light camera fills a
    // texture and so runs before the main view, which lets its listener publish the matrix and
    // depth texture in time for the same frame.
    explicit ShadowScene(float ballX) {
        scene.AddCamera({0, 6, -5}, {0, 0, 0});
        scene.AddLight({0.3f, -1, 0.4f});
        scene
            .AddMesh(MakeMesh([](Mesh& m) { Primitives::Plane(m, 8, 8); }), "Frosting/Lit Shadowed",
                     {0, 0, 0}, Color(0.9f, 0.8f, 0.7f, 1))
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
        scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Cube(m, 1); }), "Frosting/Lit Shadowed",
                      {-1, 0.5f, 0});
        ball = scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Sphere(m, 0.5f, 24, 16); }),
                             "Frosting/Lit Shadowed", {ballX, 1.5f, 0});

        auto depth = std::make_shared<RenderTexture>(256, 256, 16, TextureFormat::Depth);
        depth->filter = TextureFilter::Bilinear;
        // Orthographic with a half height of 4: the 256 texels span 8 units, 32 texels to a unit.
        Camera* light = scene.AddCamera({-1.5f, 5, -2}, {0, 0, 0}, true, 4);
        light->nearClipPlane = 1;
        light->farClipPlane = 12;
        light->targetTexture = depth;
        light->SetReplacementShader(Shader::Find("Frosting/Shadow Depth"), "");
        // Holding `depth` by value keeps the texture alive for as long as the listener exists.
        light->AddPostRenderListener([depth](Camera& c) {
            // Maps clip coordinates from −1..1 to the 0..1 used for texture lookups and stored
            // depth: −1 becomes −0.5 + 0.5 = 0, and 1 becomes 1. Replacing the last column also
            // resets w to 1, which the 0.5 diagonal had halved.
            glm::mat4 bias(0.5f);
            bias[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1);
            // Read from right to left: world to camera, camera to clip space, then clip space to
            // texture coordinates.
            Shader::SetGlobalMatrix("_ShadowMatrix",
                                    bias * c.GetProjectionMatrix() * c.GetWorldToCameraMatrix());
            Shader::SetGlobalTexture("_ShadowTex", depth);
            Shader::SetGlobalFloat("_ShadowBias", 0.005f);
            Shader::SetGlobalFloat("_OneMinusShadowStrength", 0.5f);
        });
    }

    TestSupport::RenderScene scene;
    GameObject* ball = nullptr;
};

// Counts differing bytes, not pixels, so one pixel can add up to four. Images of unequal size give
// SIZE_MAX and skip the loop, which keeps the second image from being read past its end.
size_t DifferentBytes(const Texture& a, const Texture& b) {
    size_t n = a.pixels.size() == b.pixels.size() ? 0 : SIZE_MAX;
    for (size_t i = 0; n != SIZE_MAX && i < a.pixels.size(); ++i) {
        n += a.pixels[i] != b.pixels[i];
    }
    return n;
}

// The first frame of a fresh scene draws every caster: the picture without any caching.
Texture FirstFrame(Display& display, float ballX) {
    ShadowScene fresh(ballX);
    return RenderAndRead(display, fresh.scene.runtime);
}

}  // namespace

TEST(GlRenderer, LightPassesRedrawOnlyWhatMovedAndDrawTheSamePicture) {
    REQUIRE_GL_DISPLAY(display, {128, 128});
    // The main view draws all it shows, so that the draws counted are the light pass's.
    display->GetRenderer().SetKeepsStillSurfaces(false);
    constexpr int MOVING_FRAMES = 2 * LayerCache::STILL_FRAMES;
    auto played = std::make_unique<ShadowScene>(-0.5f);
    Texture moving, still;
    int movingDraws = 0, stillDraws = 0;
    // The ball rolls while the box settles into the cache, then the ball stops too.
    for (int frame = 1; frame <= 3 * MOVING_FRAMES; ++frame) {
        if (frame <= MOVING_FRAMES) {
            played->ball->GetTransform()->localPosition.x += 0.1f;
        }
        played->scene.Step();
        // Earlier and later frames all land in `still` and overwrite each other, leaving the last
        // one, when the ball has rested longest.
        Texture& out = frame == MOVING_FRAMES ? moving : still;
        out = RenderAndRead(*display, played->scene.runtime);
        (frame == MOVING_FRAMES ? movingDraws : stillDraws) =
            display->GetRenderer().GetStats().drawCalls;
    }
    // Taken from the played scene before it is destroyed. The sum of many 0.1 steps carries
    // rounding, and a position computed afresh could miss it and spoil the byte-for-byte
    // comparison.
    const float ballX = played->ball->GetTransform()->localPosition.x;
    played.reset();
    const Texture reference = FirstFrame(*display, ballX);
    EXPECT_EQ(DifferentBytes(moving, reference), 0u) << "box cached, ball drawn over it";
    EXPECT_EQ(DifferentBytes(still, reference), 0u) << "nothing redrawn";
    EXPECT_EQ(movingDraws, 3 + 1);  // the main view's three and the moving ball
    // The light pass adds nothing once both casters rest; the three are the main view's table, box
    // and ball.
    EXPECT_EQ(stillDraws, 3);

    // The shadow follows a cached caster that goes.
    ShadowScene changed(ballX);
    // Gives both casters time to settle into the cache, so that hiding the ball has to drop
    // something already cached.
    for (int frame = 0; frame < 2 * LayerCache::STILL_FRAMES; ++frame) {
        changed.scene.Step();
        RenderAndRead(*display, changed.scene.runtime);
    }
    const Texture withBall = RenderAndRead(*display, changed.scene.runtime);
    changed.ball->SetActive(false);
    const Texture withoutBall = RenderAndRead(*display, changed.scene.runtime);
    EXPECT_GT(DifferentBytes(withBall, withoutBall), 100u);
    changed.ball->SetActive(true);
    // Bringing the ball back must restore the earlier picture exactly, with nothing left over from
    // the frame without it.
    EXPECT_EQ(DifferentBytes(RenderAndRead(*display, changed.scene.runtime), withBall), 0u);
    display->GetRenderer().SetKeepsStillSurfaces(true);
}

TEST(GlRenderer, TheSceneLayerDrawsTheFullPictureWithTheStillSurfacesCopied) {
    REQUIRE_GL_DISPLAY(display, {128, 128});
    Renderer& renderer = display->GetRenderer();
    ShadowScene played(-2.5f);
    // Renders the current moment with or without the kept surfaces, then turns keeping on again,
    // so each call starts from the same setting.
    const auto frame = [&](bool keep) {
        renderer.SetKeepsStillSurfaces(keep);
        Texture out = RenderAndRead(*display, played.scene.runtime);
        renderer.SetKeepsStillSurfaces(true);
        return out;
    };
    // The ball rolls over the table and past the box: its shadow crosses both, cached.
    for (int step = 0; step < 4 * LayerCache::STILL_FRAMES; ++step) {
        played.ball->GetTransform()->localPosition.x += 0.15f;
        played.scene.Step();
        const Texture layered = frame(true);
        // Read before the full render below, which would replace the statistics. No Step lies
        // between the two renders, so both show the same moment.
        const int cached = renderer.GetStats().cachedDraws;
        const Texture full = frame(false);
        EXPECT_EQ(DifferentBytes(layered, full), 0u) << "step " << step;
        // The first steps only have to look right; the still surfaces count as cached after they
        // have held still long enough.
        if (step > LayerCache::STILL_FRAMES) {
            EXPECT_EQ(cached, 2) << "the table and the box, step " << step;
        }
    }
    // Steady frames of a moving ball allocate nothing.
    TestSupport::AllocationCounter counter;
    for (int step = 0; step < 8; ++step) {
        played.ball->GetTransform()->localPosition.x -= 0.15f;
        played.scene.Step();
        display->Render(played.scene.runtime, nullptr);
    }
    EXPECT_EQ(counter.Count(), 0u);
}

TEST(GlRenderer, OnlyObjectsReachingIntoTheViewAreDrawn) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 0, -4}, {0, 0, 0});
    const auto quad = MakeMesh([](Mesh& m) { Primitives::Quad(m, 2, 2); });
    const Color yellow(1, 1, 0, 1);
    scene.AddMesh(quad, "Frosting/Unlit Color", {0, 0, 0}, yellow);
    scene.AddMesh(quad, "Frosting/Unlit Color", {3, 0, 0}, yellow);     // across the right edge
    scene.AddMesh(quad, "Frosting/Unlit Color", {20, 0, 0}, yellow);    // right of the view
    scene.AddMesh(quad, "Frosting/Unlit Color", {0, 0, -8}, yellow);    // behind the camera
    scene.AddMesh(quad, "Frosting/Unlit Color", {0, 0, 2000}, yellow);  // past the far plane
    const Texture frame = RenderAndRead(*display, scene.runtime);
    // The three objects outside the view would leave no trace in the picture even if they were
    // drawn, so only the draw count shows that they were skipped.
    EXPECT_EQ(display->GetRenderer().GetStats().drawCalls, 2);
    ExpectColor(frame, 63, 32, {1, 1, 0, 1});  // the one across the edge still shows
}

TEST(GlRenderer, CoincidentSurfacesDrawInGatheringOrderWhateverTheirShaders) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    // Two quads in one plane: the one gathered last shows, whichever shader each has and so
    // wherever in memory those shaders sit.
    const char* const shaders[] = {"Frosting/Unlit Color", "Frosting/Unlit Texture"};
    // Both orders are tried, 0 then 1 and 1 then 0. A sort that fell back on shader identity would
    // get one of them wrong and show red.
    for (int firstShader : {0, 1}) {
        TestSupport::RenderScene scene;
        scene.AddCamera({0, 0, -3}, {0, 0, 0});
        const auto quad = MakeMesh([](Mesh& m) { Primitives::Quad(m, 4, 4); });
        scene.AddMesh(quad, shaders[firstShader], {0, 0, 0}, Color(1, 0, 0, 1));
        scene.AddMesh(quad, shaders[1 - firstShader], {0, 0, 0}, Color(0, 1, 0, 1));
        const Texture frame = RenderAndRead(*display, scene.runtime);
        // The quads share mesh and position and so have equal depths. Green shows only if its quad
        // is drawn second and the depth test lets an equal depth through.
        ExpectColor(frame, 32, 32, {0, 1, 0, 1});
    }
}

TEST(GlRenderer, RenderScaleShrinksTheSceneButNotTheInterface) {
    REQUIRE_GL_DISPLAY(display, {64, 64});
    // A camera over the right half with a quad in the middle of its view (x 40..56), and a
    // one-pixel interface line at x = 5.
    UIDrawList ui;
    const glm::vec4 white(1, 1, 1, 1);
    ui.vertices = {{{5, 0}, {0, 0}, white},
                   {{5, 64}, {0, 1}, white},
                   {{6, 64}, {1, 1}, white},
                   {{6, 0}, {1, 0}, white}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    ui.commands.push_back({nullptr, 0, 6, {0, 0, 64, 64}});
    auto render = [&](float scale) {
        TestSupport::RenderScene scene;
        // A half height of 1 puts 2 units on 64 pixels, 32 to a unit. The quad's 0.5 units are
        // thus 16 pixels around the rectangle's middle at x = 48, which gives 40..56; at a scale
        // of 0.25 they are 4 pixels, stretched back to 16.
        Camera* camera = scene.AddCamera({0, 0, -3}, {0, 0, 0}, true, 1);
        camera->rect = {0.5f, 0, 0.5f, 1};
        scene.AddMesh(MakeMesh([](Mesh& m) { Primitives::Quad(m, 0.5f, 4); }),
                      "Frosting/Unlit Color", {0, 0, 0}, Color(1, 0, 0, 1));
        display->GetRenderer().SetRenderScale(scale);
        Texture frame = RenderAndRead(*display, scene.runtime, &ui);
        display->GetRenderer().SetRenderScale(1);
        return frame;
    };
    const Texture full = render(1), quarter = render(0.25f);
    for (const Texture* frame : {&full, &quarter}) {
        ExpectColor(*frame, 5, 32, {1, 1, 1, 1});
        // No camera covers the left half, so it is black and not the camera's grey. Black on both
        // sides of the line shows that it was not widened by scaling.
        ExpectColor(*frame, 4, 32, {0, 0, 0, 1});  // the line stays one pixel wide
        ExpectColor(*frame, 6, 32, {0, 0, 0, 1});
        ExpectColor(*frame, 20, 32, {0, 0, 0, 1});  // left of the camera's rectangle
        // One point on either side of the quad, well away from its edges, where stretching may
        // blend colours.
        for (int x : {34, 62}) {
            ExpectColor(*frame, x, 32, {0.1f, 0.1f, 0.1f, 1});  // its background
        }
        ExpectColor(*frame, 48, 32, {1, 0, 0, 1});  // the quad
    }
    // The points above look alike at both scales, so they would also pass if the scale were
    // ignored; a difference somewhere proves that it took effect.
    EXPECT_GT(DifferentBytes(full, quarter), 0u) << "the quarter-size scene is stretched";
}
