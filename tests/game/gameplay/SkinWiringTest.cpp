// The skin in the profile dresses the level's bag and decides what every brush pipes with:
// the brush material (plain, candy, liquid or paint), its render material and its shaping tip.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Drawing.h"
#include "game/decoration/Level.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/Candy.h"
#include "game/tools/Liquid.h"
#include "game/tools/Paint.h"
#include "game/tools/PastryBag.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/TwistBrush.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

/// What a level piped with one skin looks like.
struct Piped {
    std::string bagSkin;
    const std::type_info* materialType = nullptr;
    std::string renderMaterial;
    const std::type_info* shaperType = nullptr;
    // Vertex count of the tip that shaped the tube, that is one cross-section ring. Zero means it
    // was not read, as when no brush material was in force.
    int ringSize = 0;
    std::vector<glm::vec3> vertices;
    bool hasUvs = false;
};

class SkinWiringTest : public GameplayTest {
protected:
    /// Plays the fixture level's first path half way with the profile wearing `skinId`.
    Piped PipeWith(const std::string& skinId) {
        NewLaunch();
        WriteLevel("Fixture", TwoFaceLevel());
        WriteLevelList({"Fixture"});
        StartRunWearing(skinId);
        Game()->Play();
        Orvo::Path* path = Level()->CurrentSurface()->CurrentPath();
        PressFinger();
        EXPECT_TRUE(StepUntil([&] { return path->GetTraveledDistance() >= 0.8f; }, 600));
        ReleaseFinger();
        Step();

        Piped p;
        if (Orvo::PastrySkin* skin = Game()->GetPastryBag()->GetSkin()) {
            p.bagSkin = skin->GetGameObject()->GetName();
        }
        const Orvo::BrushMaterial* material = Orvo::Brush::GetMaterial();
        if (!material) {
            ADD_FAILURE() << skinId << ": no brush material in force";
            return p;
        }
        p.materialType = &typeid(*material);
        if (const Orvo::Brush* shaper = material->GetBrush()) {
            p.shaperType = &typeid(*shaper);
        }
        const Orvo::Drawing* drawing = path->GetDrawing()->GetComponent<Orvo::Drawing>();
        p.renderMaterial = drawing->GetMeshRenderer()->GetMaterial()->name;
        const Engine::Mesh& mesh = *drawing->GetMeshFilter()->mesh;
        p.vertices = mesh.vertices;
        p.hasUvs = !mesh.uv.empty();
        const auto* brush = dynamic_cast<const Orvo::Brush*>(path->GetDecorator());
        p.ringSize = material->GetBrush() ? material->GetBrush()->GetTipVertexCount()
                                          : brush->GetTipVertexCount();
        return p;
    }

    void StartRunWearing(const std::string& skinId) {
        Engine::RuntimeOptions options;
        options.assetsDir = assets.Path().string();
        options.dataDir = data.Path().string();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Scenes().SetActiveScene(runtime->Scenes().CreateScene("Main"));
        // Level and skin are written to the profile after the new runtime exists and before the
        // gameplay scene is requested, so the scene starts with both in place.
        Orvo::Profile::Instance()->SetLevel(1);
        Orvo::Profile::Instance()->SetCharacterSkinName(skinId);
        runtime->Scenes().LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME,
                                         Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 5));
    }
};

TEST_F(SkinWiringTest, TheWornSkinDressesTheBagAndShapesEveryTube) {
    struct Row {
        std::string id;
        std::string bagSkin;
        // A type_info cannot be copied, but typeid refers to an object that lives as long as the
        // program, so a reference is enough. The shaper below is a pointer because it may be null.
        const std::type_info& materialType;
        std::string renderMaterial;
        const std::type_info* shaperType;
    };
    const std::vector<Row> rows{
        {"Default", "Default", typeid(Orvo::BrushMaterial), "Materials/Icing/Cream", nullptr},
        {"Star", "Star", typeid(Orvo::BrushMaterial), "Materials/Icing/Cream",
         &typeid(Orvo::Brush)},
        {"Ribbon", "Ribbon", typeid(Orvo::BrushMaterial), "Materials/Icing/Satin",
         &typeid(Orvo::Brush)},
        {"Rope", "Rope", typeid(Orvo::BrushMaterial), "Materials/Icing/Cream",
         &typeid(Orvo::TwistBrush)},
        {"Candy", "Candy", typeid(Orvo::Candy), "Materials/Icing/CandyStripes", nullptr},
        {"Honey", "Honey", typeid(Orvo::Liquid), "Materials/Icing/Honey", nullptr},
        {"Pencil", "Pencil", typeid(Orvo::Paint), "Materials/Icing/Crayon", &typeid(Orvo::Brush)},
        // An id the catalogue does not know wears its first skin.
        {"NoSuchSkin", "Default", typeid(Orvo::BrushMaterial), "Materials/Icing/Cream", nullptr},
    };
    std::map<std::string, Piped> piped;
    for (const Row& row : rows) {
        const Piped p = PipeWith(row.id);
        EXPECT_EQ(p.bagSkin, row.bagSkin) << row.id;
        ASSERT_NE(p.materialType, nullptr) << row.id;
        EXPECT_EQ(*p.materialType, row.materialType) << row.id;
        EXPECT_EQ(p.renderMaterial, row.renderMaterial) << row.id;
        EXPECT_EQ(p.shaperType ? p.shaperType->name() : "none",
                  row.shaperType ? row.shaperType->name() : "none")
            << row.id;
        // The comparison is with the exact type, so Candy, Liquid and Paint rows must have texture
        // coordinates and plain BrushMaterial rows must have none.
        EXPECT_EQ(p.hasUvs, row.materialType != typeid(Orvo::BrushMaterial)) << row.id;
        ASSERT_GT(p.ringSize, 0) << row.id;
        // The tube consists of whole rings: with a ring of 8, 80 vertices would pass and 83 would
        // fail.
        EXPECT_EQ(p.vertices.size() % static_cast<size_t>(p.ringSize), 0u) << row.id;
        piped[row.id] = p;
    }
    // Each shaping tip gives a tube of its own; a skin without one pipes the path brush's tip.
    for (const char* shaped : {"Star", "Ribbon", "Rope", "Pencil"}) {
        EXPECT_NE(piped[shaped].vertices, piped["Default"].vertices) << shaped;
    }
    EXPECT_NE(piped["Star"].vertices, piped["Rope"].vertices);
    // Candy has no shaping tip, so it must give as many vertices as Default. Only the count is
    // compared, not the positions.
    EXPECT_EQ(piped["Candy"].vertices.size(), piped["Default"].vertices.size());
    // Exact equality of floats works only while two runs of the same level with the same input
    // give identical tubes, so piping has to stay deterministic.
    EXPECT_EQ(piped["NoSuchSkin"].vertices, piped["Default"].vertices);
    // Paint lifts the round-tipped Pencil tube off the surface: no vertex lies behind -0.05.
    for (const glm::vec3& v : piped["Pencil"].vertices) {
        // Away from the surface is towards negative z, so -0.06 passes and -0.04 fails. The small
        // tolerance absorbs float rounding at the limit itself.
        ASSERT_LE(v.z, -0.05f + 1e-6f);
    }
}

}  // namespace
}  // namespace GameplayTests
