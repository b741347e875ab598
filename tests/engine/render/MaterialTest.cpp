/*
 * Checks how materials store property values and what they return for those never set, without
 * needing a display. A material holds its own overrides and falls back to its shader's defaults,
 * while the globals belong to Shader itself and outlive any one material. The fixture therefore
 * clears the globals after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/DefaultTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

using namespace Engine;

namespace {

class MaterialTest : public testing::Test {
protected:
    // Globals are static state, so values left behind would be visible to the tests that run next
    // in the same process.
    void TearDown() override { Shader::ClearGlobals(); }
};

}  // namespace

TEST_F(MaterialTest, CopiesAreIndependentOfTheirOriginal) {
    Material original(Shader::Find("Frosting/Cake"));
    auto cakeTex = std::make_shared<Texture>(2, 2);
    original.SetTexture("_CakeTex", cakeTex);
    original.SetTextureScale("_CakeTex", {1, 1});
    original.SetColor("_CakeColor", Color(1, 0, 0, 1));
    original.SetFloat("_Glossiness", 10);
    original.SetRenderQueue(2100);

    Material copy(original);
    // Each kind of value is changed on the copy after copying, so storage shared with the original
    // would show up in the original's checks below.
    copy.SetColor("_CakeColor", Color(0, 1, 0, 1));
    copy.SetTextureOffset("_CakeTex", {0.25f, 0.5f});
    // Scale and offset can be set for a texture slot that has no texture assigned.
    copy.SetTextureScale("_ToppingTex", {6, 1});
    copy.SetFloat("_Glossiness", 40);
    // −1 drops the override, and the queue is again the shader's own, as the last check of this
    // test shows.
    copy.SetRenderQueue(-1);

    EXPECT_EQ(original.GetColor("_CakeColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(original.GetTextureOffset("_CakeTex"), glm::vec2(0, 0));
    EXPECT_EQ(original.GetTextureScale("_ToppingTex"), glm::vec2(1, 1));
    EXPECT_EQ(original.GetFloat("_Glossiness"), 10);
    EXPECT_EQ(original.GetRenderQueue(), 2100);

    EXPECT_EQ(copy.GetColor("_CakeColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(copy.GetTexture("_CakeTex"), cakeTex);  // textures are shared, not duplicated
    EXPECT_EQ(copy.GetTextureOffset("_CakeTex"), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(copy.GetTextureScale("_CakeTex"), glm::vec2(1, 1));
    EXPECT_EQ(copy.GetTextureScale("_ToppingTex"), glm::vec2(6, 1));
    EXPECT_EQ(copy.GetRenderQueue(), Shader::QUEUE_GEOMETRY);
}

TEST_F(MaterialTest, UnsetPropertiesReadTheShaderDefaults) {
    Material cake(Shader::Find("Frosting/Cake"));
    // Tells whether the material itself holds a value; the shader's default, read next, does not
    // count.
    EXPECT_FALSE(cake.HasProperty("_ToppingColor"));
    const Color topping = cake.GetColor("_ToppingColor");
    EXPECT_NEAR(topping.r, 229 / 255.0f, 1e-6f);
    EXPECT_EQ(cake.GetTexture("_ToppingTex"), DefaultTextures::Clear());
    EXPECT_EQ(cake.GetTextureScale("_CakeTex"), glm::vec2(1, 1));
    // A name that neither the material nor the shader knows gives a clear colour instead of
    // failing.
    EXPECT_EQ(cake.GetColor("_Unknown"), Color::Clear());

    Material lit(Shader::Find("Frosting/Lit"));
    lit.SetMainTextureOffset({0.5f, 0});
    // Setting only the offset must leave the scale at its default of 1; a scale of 0 would
    // collapse the texture to a single point.
    EXPECT_EQ(lit.GetMainTextureOffset(), glm::vec2(0.5f, 0));
    EXPECT_EQ(lit.GetMainTextureScale(), glm::vec2(1, 1));
    lit.SetColor(Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(lit.GetColor("_Color"), Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(MaterialTest, UnknownShaderFallsBackToTheErrorShaderWithOneLine) {
    LogCapture log;
    Material m(Shader::Find("Nope/Missing"));
    EXPECT_EQ(m.GetShader(), Shader::Error());
    EXPECT_EQ(log.Count("Nope/Missing"), 1);
    // A null shader is replaced by the error shader, so GetShader still returns something that can
    // be drawn with.
    m.SetShader(nullptr);
    EXPECT_EQ(m.GetShader(), Shader::Error());
}

TEST_F(MaterialTest, GlobalValuesAreSetByNameAndReadBack) {
    auto shadow = std::make_shared<Texture>(1, 1);
    // Twos on the diagonal, so an identity matrix returned as a default would not pass for the
    // stored value.
    const glm::mat4 m = glm::mat4(2.0f);
    Shader::SetGlobalMatrix("_ShadowMatrix", m);
    Shader::SetGlobalTexture("_ShadowTex", shadow);
    Shader::SetGlobalFloat("_ShadowBias", 0.005f);
    Shader::SetGlobalVector("_Wind", {1, 2, 3, 4});
    Shader::SetGlobalFloat("_ShadowBias", 0.01f);  // overwrites in place

    EXPECT_EQ(Shader::GetGlobalMatrix("_ShadowMatrix"), m);
    EXPECT_EQ(Shader::GetGlobalTexture("_ShadowTex"), shadow);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShadowBias"), 0.01f);
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_FALSE(Shader::HasGlobal("_ShadowStrength"));
    // The same name must give the same ID each time, and the ID must lead back to its name.
    EXPECT_EQ(Shader::PropertyToID("_ShadowBias"), Shader::PropertyToID("_ShadowBias"));
    EXPECT_EQ(Shader::IDToName(Shader::PropertyToID("_Wind")), "_Wind");
}
