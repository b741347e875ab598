/*
 * Checks how a gradient sky quad is built, recoloured, faded and drawn. The fixture prepares an
 * inactive camera object, fills in the background's inputs and then activates it, so a test can
 * look at the child's mesh and transform straight away. The headless cases read vertex colours,
 * scale and the mesh's revision number; the last one renders a frame and reads pixels. Screen size
 * is static state, and the quad's width is worked out from it at each rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "game/presentation/GradientBackground.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/RenderScene.h"

using namespace Engine;
using Orvo::GradientBackground;

namespace {

const Color SKY_BOTTOM(1, 0.8f, 0.6f, 1);
const Color SKY_TOP(0.2f, 0.4f, 1, 0.5f);

// Colour and alpha have separate key lists, so each alpha is passed again as a key of its own.
// Evaluate(0) then gives back the first colour and Evaluate(1) the second, alpha included.
Gradient TwoColours(const Color& from, const Color& to) {
    Gradient g;
    g.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
    return g;
}

class GradientBackgroundTest : public testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }

    // The object stays inactive while the component is added and its fields are set, so activation
    // finds camera, gradient and shader in place. The returned background has already built its
    // quad; no tick is needed.
    GradientBackground* MakeBackground() {
        GameObject* go = scene.runtime.CreateObject("Main Camera");
        go->SetActive(false);
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        auto* background = go->AddComponent<GradientBackground>();
        background->camera = camera;
        background->gradient = TwoColours(SKY_BOTTOM, SKY_TOP);
        background->shader = Shader::Find("Frosting/Unlit Color");
        go->SetActive(true);
        return background;
    }
    static const Mesh& QuadOf(const GradientBackground& b) {
        return *b.bgObj->GetComponent<MeshFilter>()->mesh;
    }

    TestSupport::RenderScene scene;
    Camera* camera = nullptr;
};

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

}  // namespace

TEST_F(GradientBackgroundTest, BuildsAHiddenQuadThatFillsTheOrthographicView) {
    GradientBackground* b = MakeBackground();
    ASSERT_TRUE(b->bgObj);
    GameObject* bg = b->bgObj.Get();
    EXPECT_EQ(bg->GetName(), "GradientBackgroundObject");
    EXPECT_EQ(bg->GetParent(), b->GetGameObject());
    EXPECT_EQ(bg->GetLayer(), 10);
    EXPECT_EQ(bg->GetTransform()->localPosition, glm::vec3(0, 0, 100));
    EXPECT_EQ(bg->GetTransform()->localRotation, glm::quat(1, 0, 0, 0));
    // Orthographic size 5 on a 9:16 screen.
    const glm::vec3 scale = bg->GetTransform()->localScale;
    // The view is 2 × 5 = 10 units high and 10 × 540 / 960 = 5.625 wide, and the unit quad is
    // scaled to that.
    EXPECT_NEAR(scale.x, 5.625f, 1e-5f);
    EXPECT_NEAR(scale.y, 10, 1e-5f);
    EXPECT_EQ(scale.z, 0);

    const auto* renderer = bg->GetComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->receiveShadows);
    EXPECT_EQ(renderer->GetMaterial()->GetShader(), b->shader);

    const Mesh& quad = QuadOf(*b);
    const glm::vec4 bottom = SKY_BOTTOM.ToVec4(), top = SKY_TOP.ToVec4();
    EXPECT_EQ(quad.vertices,
              (std::vector<glm::vec3>{
                  {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}));
    // Vertices run bottom left, bottom right, top right, top left, so the first two take the
    // gradient's start and the last two its end. Other cases rely on this when they read front()
    // as bottom and back() as top.
    EXPECT_EQ(quad.colors, (std::vector<glm::vec4>{bottom, bottom, top, top}));
    EXPECT_EQ(quad.normals, std::vector<glm::vec3>(4, {0, 0, -1}));
    EXPECT_EQ(quad.uv, std::vector<glm::vec2>(4, {0, 0}));
    // Both triangles wind so that their cross product points the same way as the normals: for 0,
    // 2, 1 the edges (1, 1, 0) and (1, 0, 0) give (0, 0, -1).
    EXPECT_EQ(quad.indices, (std::vector<uint32_t>{0, 2, 1, 0, 3, 2}));
}

TEST_F(GradientBackgroundTest, ChangesRebuildTheQuadOfTheOneObject) {
    GradientBackground* b = MakeBackground();
    const ObjectId first = b->bgObj.GetId();
    const uint32_t revision = QuadOf(*b).revision;
    b->SetGradientColor(Color::Black(), Color::White());
    EXPECT_EQ(b->bgObj.GetId(), first);
    EXPECT_EQ(b->GetTransform()->GetChildCount(), 1);
    EXPECT_GT(QuadOf(*b).revision, revision);
    EXPECT_EQ(QuadOf(*b).colors.front(), Color::Black().ToVec4());
    EXPECT_EQ(QuadOf(*b).colors.back(), Color::White().ToVec4());

    Screen::SetSize(1080, 1080);  // the scale follows the screen at the next rebuild
    b->UpdateGradient();
    EXPECT_NEAR(b->bgObj->GetTransform()->localScale.x, 10, 1e-5f);
    // The screen size outlives this test, so it is put back.
    Screen::SetSize(540, 960);
}

TEST_F(GradientBackgroundTest, FadeBlendsBothColoursOverOneSecondWithoutStoringTheGradient) {
    GradientBackground* b = MakeBackground();
    const Gradient night = TwoColours(Color(0, 0, 0.2f, 1), Color(0, 0, 0, 1));
    b->FadeTo(night);
    // The default ease (out-quad) is halfway at 1 − √½ of the second.
    Time::Advance(1 - std::sqrt(0.5));
    scene.runtime.Tick();
    // Halfway from (1, 0.8, 0.6, 1) to night's (0, 0, 0.2, 1) is (0.5, 0.4, 0.4, 1); the upper
    // colour comes to (0.1, 0.2, 0.5, 0.75).
    ExpectColor(b->color0, Color::Lerp(SKY_BOTTOM, night.Evaluate(0), 0.5f), 1e-4f);
    ExpectColor(b->color1, Color::Lerp(SKY_TOP, night.Evaluate(1), 0.5f), 1e-4f);
    EXPECT_EQ(QuadOf(*b).colors.front(), b->color0.ToVec4());

    uint32_t revision = QuadOf(*b).revision;
    for (int i = 0; i < 60; ++i) {
        scene.Step();
        // About 0.71 s of the fade is left, so it ends inside this loop. The revision is compared
        // only while the fade still runs, as no rebuild is expected after it.
        if (b->IsFading()) {
            EXPECT_GT(QuadOf(*b).revision, revision);  // rebuilt on every frame of the fade
            revision = QuadOf(*b).revision;
        }
    }
    EXPECT_FALSE(b->IsFading());
    ExpectColor(b->color0, night.Evaluate(0));
    ExpectColor(b->color1, night.Evaluate(1));

    b->GetGameObject()->SetActive(false);
    b->GetGameObject()->SetActive(true);
    ExpectColor(b->color0, SKY_BOTTOM);  // the fade's gradient was never stored
}

TEST_F(GradientBackgroundTest, SetGradientSurvivesBecomingActiveAgain) {
    GradientBackground* b = MakeBackground();
    const Gradient dusk = TwoColours(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    // Unlike FadeTo, SetGradient replaces the stored gradient, so reactivation brings dusk back
    // and not the first sky.
    b->SetGradient(dusk);
    b->GetGameObject()->SetActive(false);
    b->GetGameObject()->SetActive(true);
    ExpectColor(b->color0, Color(1, 0, 0, 1));
    ExpectColor(b->color1, Color(0, 0, 1, 1));
    EXPECT_EQ(b->GetTransform()->GetChildCount(), 1);
}

TEST_F(GradientBackgroundTest, PaintsTheGradientBehindTheScene) {
    REQUIRE_GL_DISPLAY(display, {90, 160});
    GradientBackground* b = MakeBackground();
    b->SetGradientColor(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    // A cube in front of the sky hides it in the middle.
    auto cube = std::make_shared<Mesh>();
    Primitives::Cube(*cube, 1);
    scene.AddMesh(cube, "Frosting/Unlit Color", {0, 0, 10}, Color(0, 1, 0, 1));

    const Texture frame = TestSupport::RenderAndRead(*display, scene.runtime);
    // At 160 pixels for 10 units the unit cube covers 16 pixels, about columns 37 to 53 and rows
    // 72 to 88. Column 10 therefore sees sky at each height and (45, 80) sees the cube. Row 0 is
    // the bottom of the frame.
    const glm::vec4 bottom = TestSupport::PixelAt(frame, 10, 0),
                    top = TestSupport::PixelAt(frame, 10, 159),
                    middle = TestSupport::PixelAt(frame, 10, 80),
                    centre = TestSupport::PixelAt(frame, 45, 80);
    EXPECT_NEAR(bottom.x, 1, 0.02f);
    EXPECT_NEAR(bottom.z, 0, 0.02f);
    EXPECT_NEAR(top.x, 0, 0.02f);
    EXPECT_NEAR(top.z, 1, 0.02f);
    EXPECT_NEAR(middle.x, 0.5f, 0.03f);
    EXPECT_NEAR(middle.z, 0.5f, 0.03f);
    EXPECT_NEAR(centre.y, 1, 0.02f);
}
