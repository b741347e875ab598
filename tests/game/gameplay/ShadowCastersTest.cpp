// A shadow on the tablecloth always has its caster in the picture: nothing waiting off screen
// (a tool parked above the table for a later path) throws a blob onto the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/decoration/AssetManager.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ViewportBounds.h"

namespace GameplayTests {
namespace {

/// The path of an object from the root, for the failure message.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.GetName();
    for (const Engine::Transform* t = object.GetTransform()->GetParent(); t; t = t->GetParent()) {
        path = t->GetGameObject()->GetName() + "/" + path;
    }
    return path;
}

TEST_F(GameplayTest, EveryShadowOnTheTableIsCastByWhatIsInViewOnEveryShippedLevel) {
    ForEachShippedLevel([this] {
        Step(120);  // the camera has come to the first face, the bag waits at its path
        const Engine::Camera& camera = *Game()->GetCamera();
        std::vector<Engine::MeshRenderer*> renderers;
        runtime->Scenes().FindObjectsOfType(renderers);
        for (const Engine::MeshRenderer* renderer : renderers) {
            if (!renderer->IsActiveAndEnabled() || !renderer->castShadows) {
                continue;
            }
            const auto [low, high] =
                TestSupport::ViewportBounds(*renderer->GetGameObject(), camera);
            // A part shrunk to a point (the bag under the home screen) throws no shadow.
            const bool shrunk = high == low;
            const bool seen = high.x > 0 && low.x < 1 && high.y > 0 && low.y < 1;
            EXPECT_TRUE(shrunk || seen)
                << PathOf(*renderer->GetGameObject()) << " casts a shadow from out of view";
        }
    });
}

}  // namespace
}  // namespace GameplayTests
