/*
 * The typed tests put the depth caster and the simple caster through the same checks, with Kind
 * supplying what differs between them. A caster sits on an orthographic light camera, draws into a
 * texture shared by its type, and after a render publishes the shader globals that receiving
 * materials read. Setup, publishing and matrix tests run on the null renderer and inspect those
 * globals; the last two tests draw real pixels and compare brightness. Because textures and
 * globals are shared state, each test begins from a fresh game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/null/NullRenderer.h"
#include "game/presentation/ShadowCaster.h"
#include "game/presentation/SimpleShadowCaster.h"
#include "tests/support/FreshGame.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/RenderScene.h"

using namespace Engine;

namespace {

// What differs between the two casters: their texture and the values they publish.
template <class T>
struct Kind;

// The depth caster publishes the factor that remains in shadow, so a stronger shadow means a
// smaller number.
template <>
struct Kind<Orvo::ShadowCaster> {
    static constexpr TextureFormat FORMAT = TextureFormat::Depth;
    static constexpr int DEPTH_BITS = 16;
    static constexpr TextureFilter FILTER = TextureFilter::Bilinear;
    static constexpr const char* RECEIVER = "Frosting/Lit Shadowed";
    static constexpr const char* PUBLISHED[] = {"_ShadowMatrix", "_ShadowTex", "_ShadowBias",
                                                "_OneMinusShadowStrength"};
    // The other caster's name for strength. Publishing it too would leave two strengths in force
    // at once.
    static constexpr const char* UNSET = "_ShadowStrength";
    static float StrengthValue() { return Shader::GetGlobalFloat("_OneMinusShadowStrength"); }
    // One minus the quarter of darkening that strength 0.5 gives: 1 - 0.25 = 0.75.
    static constexpr float HALF_STRENGTH_VALUE = 0.75f;
};

// The simple caster keeps its shadow in a colour texture without depth bits, and publishes the
// darkening itself, with no bias.
template <>
struct Kind<Orvo::SimpleShadowCaster> {
    static constexpr TextureFormat FORMAT = TextureFormat::RGBA8;
    static constexpr int DEPTH_BITS = 0;
    static constexpr TextureFilter FILTER = TextureFilter::Bilinear;
    static constexpr const char* RECEIVER = "Frosting/Lit Shadowed Simple";
    static constexpr const char* PUBLISHED[] = {"_ShadowMatrix", "_ShadowTex", "_ShadowStrength"};
    static constexpr const char* UNSET = "_OneMinusShadowStrength";
    static float StrengthValue() { return Shader::GetGlobalFloat("_ShadowStrength"); }
    // The same quarter of darkening as above, here not subtracted from one.
    static constexpr float HALF_STRENGTH_VALUE = 0.25f;
};

// Base classes are constructed before members, so FreshGameFirst has done its work before the
// scene and the renderer are built.
template <class T>
class ShadowCasterTest : public testing::Test, private TestSupport::FreshGameFirst {
protected:
    // A light camera 10 units up the light's way, looking at the origin.
    T* AddCaster(const glm::vec3& towardsLight = {-0.3f, 1, -0.2f}) {
        GameObject* go = scene.runtime.CreateObject("Shadow Camera");
        // Kept inactive while it is put together, so that the caster first wakes with its camera,
        // position and clip planes already in place.
        go->SetActive(false);
        go->GetTransform()->localPosition = glm::normalize(towardsLight) * 10.0f;
        // The up vector is z rather than y because a light straight overhead looks along y, and an
        // up vector parallel to the view gives no orientation.
        go->GetTransform()->LookAt({0, 0, 0}, {0, 0, 1});
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        // Half the view's height: 8 units across 512 rows makes one texel 1/64 of a unit.
        camera->orthographicSize = 4;
        camera->nearClipPlane = 1;
        camera->farClipPlane = 20;
        camera->backgroundColor = Color::Clear();
        auto* caster = go->AddComponent<T>();
        go->SetActive(true);
        return caster;
    }
    // Goes through a whole frame without a GL display, which is enough for the tests that only
    // read published values.
    void RenderHeadless() { headless.RenderFrame(scene.runtime, nullptr); }

    TestSupport::RenderScene scene;
    NullRenderer headless{{540, 960}};
};

using Casters = testing::Types<Orvo::ShadowCaster, Orvo::SimpleShadowCaster>;
TYPED_TEST_SUITE(ShadowCasterTest, Casters);

}  // namespace

TYPED_TEST(ShadowCasterTest, SetsUpItsCameraAndTheSharedTexture) {
    using K = Kind<TypeParam>;
    TypeParam* caster = this->AddCaster();
    ASSERT_TRUE(caster->cam);
    const auto& t = TypeParam::DepthTarget();
    ASSERT_TRUE(t);
    EXPECT_EQ(caster->cam->targetTexture, t);
    EXPECT_EQ(t->width, 1024);
    EXPECT_EQ(t->height, 512);
    EXPECT_EQ(t->format, K::FORMAT);
    EXPECT_EQ(t->depthBits, K::DEPTH_BITS);
    EXPECT_EQ(t->filter, K::FILTER);
    EXPECT_EQ(t->wrap, TextureWrap::Clamp);
    EXPECT_FALSE(t->mipmaps);
    EXPECT_TRUE(caster->cam->GetReplacementShader());
    EXPECT_EQ(caster->cam->GetReplacementTag(), "");

    // A second caster draws into the same texture.
    TypeParam* second = this->AddCaster({1, 1, 0});
    EXPECT_EQ(second->cam->targetTexture, t);
    EXPECT_NE(second->cam.Get(), caster->cam.Get());
}

TYPED_TEST(ShadowCasterTest, ATextureOfAnotherWidthIsReplaced) {
    // The height already is the expected 512; the width is half of what the caster wants.
    auto stale = std::make_shared<RenderTexture>(512, 512, 16, TextureFormat::Depth);
    // Placed in the shared slot before any caster exists, so the new caster finds it there when it
    // wakes.
    TypeParam::DepthTarget() = stale;
    TypeParam* caster = this->AddCaster();
    // The local pointer keeps the old texture alive, so the new one cannot land at the same
    // address and compare equal by chance.
    EXPECT_NE(TypeParam::DepthTarget(), stale);
    EXPECT_EQ(TypeParam::DepthTarget()->width, 1024);
    EXPECT_EQ(TypeParam::DepthTarget()->height, 512);
    EXPECT_EQ(caster->cam->targetTexture, TypeParam::DepthTarget());
}

TYPED_TEST(ShadowCasterTest, PublishesItsValuesAfterEachRenderWhileEnabled) {
    using K = Kind<TypeParam>;
    TypeParam* caster = this->AddCaster();
    // Waking the caster must not publish anything: the values belong to a render that has taken
    // place.
    for (const char* name : K::PUBLISHED) {
        EXPECT_FALSE(Shader::HasGlobal(name)) << name << " before any render";
    }
    this->RenderHeadless();
    for (const char* name : K::PUBLISHED) {
        EXPECT_TRUE(Shader::HasGlobal(name)) << name;
    }
    EXPECT_FALSE(Shader::HasGlobal(K::UNSET));
    EXPECT_FLOAT_EQ(K::StrengthValue(), K::HALF_STRENGTH_VALUE);
    EXPECT_EQ(Shader::GetGlobalTexture("_ShadowTex"), TypeParam::DepthTarget());
    if constexpr (std::is_same_v<TypeParam, Orvo::ShadowCaster>) {
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShadowBias"), 0.005f);
    }

    // Disabled, it publishes nothing: the last values stay in force.
    caster->SetEnabled(false);
    // Changed while disabled, so that publishing by mistake would show up as a different strength
    // value.
    caster->shadowStrength = 1;
    this->RenderHeadless();
    EXPECT_FLOAT_EQ(K::StrengthValue(), K::HALF_STRENGTH_VALUE);
    caster->SetEnabled(true);
    this->RenderHeadless();
    EXPECT_NE(K::StrengthValue(), K::HALF_STRENGTH_VALUE);
}

TYPED_TEST(ShadowCasterTest, ShadowMatrixTakesWorldPointsIntoTheTexture) {
    TypeParam* caster = this->AddCaster({0, 1, 0});  // straight down from (0, 10, 0)
    this->RenderHeadless();
    const glm::mat4 m = Shader::GetGlobalMatrix("_ShadowMatrix");
    // The matrix yields homogeneous coordinates; dividing by w gives texture x and y, and depth in
    // z.
    const auto texel = [&m](const glm::vec3& world) {
        const glm::vec4 c = m * glm::vec4(world, 1);
        return glm::vec3(c) / c.w;
    };
    const glm::vec3 centre = texel({0, 0, 0});
    // The camera looks at the origin, so it lands in the middle of the texture: 0.5 in a 0..1
    // range, where plain clip space would give 0.
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, (10.0f - 1) / (20 - 1), 1e-4f);  // depth 0..1 from near to far
    // The view is 16 × 8 units (size 4, aspect 2); its right edge is texture x = 1.
    const glm::vec3 right = caster->cam->GetTransform()->Right();
    // Eight units is half the view's width: 0.5 + 8 / 16 = 1.
    EXPECT_NEAR(texel(right * 8.0f).x, 1, 1e-5f);
    // This point is 7 units from the camera, giving (7 - 1) / 19, about 0.32, against about 0.47
    // at the origin.
    EXPECT_LT(texel({0, 3, 0}).z, centre.z);  // nearer the light, smaller depth
}

TYPED_TEST(ShadowCasterTest, ALitCubeShadowsThePlaneItStandsOn) {
    using K = Kind<TypeParam>;
    REQUIRE_GL_DISPLAY(display, {160, 160});
    Camera* view = this->scene.AddCamera({0, 7, -7}, {0, 0, 0});
    const glm::vec3 light(0.3f, -1, -0.5f);  // the shadow falls towards the viewer
    this->scene.AddLight(light);
    // The caster wants the way towards the light, the light's own direction reversed. Both must
    // agree, or the drawn shadow would not fall where shadowPoint expects it.
    this->AddCaster(-light);

    auto plane = std::make_shared<Mesh>();
    Primitives::Plane(*plane, 10, 8);
    GameObject* table =
        this->scene.AddMesh(plane, K::RECEIVER, {0, 0, 0}, Color(0.5f, 0.5f, 0.5f, 1));
    // Leaves the cube as the only caster, so any darkening on the table comes from it.
    table->GetComponent<MeshRenderer>()->castShadows = false;
    auto cube = std::make_shared<Mesh>();
    Primitives::Cube(*cube, 1);
    this->scene.AddMesh(cube, "Frosting/Lit", {0, 1, 0}, Color(1, 0.5f, 0.7f, 1));

    // The light passes the cube's centre and meets the table one light step further.
    const glm::vec3 shadowPoint = glm::vec3(0, 1, 0) + light;
    // On the far side of the table from the viewer, while the shadow falls to the near side.
    const glm::vec3 litPoint(-3, 0, 2);
    const auto brightness = [&](const Texture& frame, const glm::vec3& world) {
        const glm::vec3 p = view->WorldToScreenPoint(world);
        return TestSupport::Brightness(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    Texture frame = TestSupport::RenderAndRead(*display, this->scene.runtime);
    const float shadowed = brightness(frame, shadowPoint), lit = brightness(frame, litPoint);
    // A quarter darker puts the expected ratio at 0.75; the bounds 0.5 and 0.85 leave room for
    // shading differences between the two points.
    EXPECT_LT(shadowed, lit * 0.85f) << "shadow " << shadowed << " lit " << lit;
    EXPECT_GT(shadowed, lit * 0.5f);  // strength 0.5 darkens by a quarter, not to black

    // With receiving turned off and nothing else changed, the two points must match, which proves
    // the difference above was the shadow and not the lighting.
    table->GetComponent<MeshRenderer>()->receiveShadows = false;
    frame = TestSupport::RenderAndRead(*display, this->scene.runtime);
    EXPECT_NEAR(brightness(frame, shadowPoint), brightness(frame, litPoint), 0.03f);
}

// Seen close up, where one shadow texel spans several pixels: the edge of a depth shadow
// fades over a few texels rather than stepping from lit to shadowed (stepped edges are what
// hatch a grazingly lit cake side).
TEST(DepthShadowTest, AShadowEdgeFadesOverSeveralTexels) {
    // There is no fixture here, so the fresh start is made by hand, before the scene is built.
    TestSupport::FreshGame();
    REQUIRE_GL_DISPLAY(display, {160, 160});
    TestSupport::RenderScene scene;
    const glm::vec3 light = glm::normalize(glm::vec3(1, -1, 0));
    scene.AddLight(light);
    GameObject* lightCamera = scene.runtime.CreateObject("Shadow Camera");
    lightCamera->SetActive(false);
    lightCamera->GetTransform()->localPosition = -light * 10.0f;
    lightCamera->GetTransform()->LookAt({0, 0, 0}, {0, 0, 1});
    auto* camera = lightCamera->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 20;
    lightCamera->AddComponent<Orvo::ShadowCaster>();
    lightCamera->SetActive(true);

    auto plane = std::make_shared<Mesh>();
    Primitives::Plane(*plane, 10, 8);
    scene.AddMesh(plane, "Frosting/Lit Shadowed", {0, 0, 0}, Color(0.6f, 0.6f, 0.6f, 1))
        ->GetComponent<MeshRenderer>()
        ->castShadows = false;
    auto cube = std::make_shared<Mesh>();
    Primitives::Cube(*cube, 1);
    // The light falls at 45 degrees along x, so a point at height y lands y further along. The
    // cube spans x -0.5..0.5 and y 0.5..1.5, hence -0.5 + 0.5 = 0 to 0.5 + 1.5 = 2.
    scene.AddMesh(cube, "Frosting/Lit", {0, 1, 0});
    // The cube's shadow covers x 0..2, z −0.5..0.5 of the table; the view looks straight down
    // on half a unit around the shadow's edge at z = 0.5, beside the cube.
    Camera* view = scene.AddCamera({1.75f, 5, 0.5f}, {1.75f, 0, 0.5001f}, true, 0.25f);

    const Texture frame = TestSupport::RenderAndRead(*display, scene.runtime);
    std::vector<float> column;
    // Walks across the edge from shadow at z = 0.3 to light at 0.7, in steps of 0.005 units, about
    // three samples to a shadow texel.
    for (float z = 0.3f; z <= 0.7f; z += 0.4f / 80) {
        const glm::vec3 p = view->WorldToScreenPoint({1.75f, 0, z});
        column.push_back(
            TestSupport::Brightness(frame, static_cast<int>(p.x), static_cast<int>(p.y)));
    }
    const float shadowed = column.front(), lit = column.back();
    // Stops here without contrast, because the margin below is a share of the difference and would
    // mean nothing.
    ASSERT_LT(shadowed, lit * 0.85f) << "no shadow edge in view";
    // Ignores the outer tenth at each end, so slight variation in the lit or shadowed area does
    // not count as part of the fade.
    const float margin = (lit - shadowed) * 0.1f;
    const auto between = std::count_if(column.begin(), column.end(), [&](float b) {
        return b > shadowed + margin && b < lit - margin;
    });
    // One texel is 1/64 unit, 2.5 pixels here.
    EXPECT_GE(between, 4) << "a hard shadow edge";
}
