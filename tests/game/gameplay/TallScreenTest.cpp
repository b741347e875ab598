// On phones taller than 9:16 the gameplay camera widens its view, so that every key and
// obstacle of every shipped level stays on screen as it does at 9:16.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Rotation.h"
#include "engine/render/Camera.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/Key.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/ViewFit.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ViewportBounds.h"

namespace GameplayTests {
namespace {

/// Width over height of the phones checked: 9:16, 9:19.5 and 9:21.
constexpr float SHAPES[] = {9.0f / 16, 9.0f / 19.5f, 9.0f / 21};
/// Times an obstacle's place is looked at while it moves, and the frames between.
constexpr int LOOKS = 4;
constexpr int FRAMES_BETWEEN = 30;

class TallScreenTest : public GameplayTest {
protected:
    /// Points the rig at the surface as the level does when the surface begins.
    static void Frame(const Orvo::CakeSurface& surface) {
        Orvo::CameraController* rig = Game()->GetCameraController();
        rig->StopAnimation();
        const glm::vec3 eye = surface.CameraPosition();
        rig->GetTransform()->SetPosition(eye);
        rig->GetTransform()->SetRotation(Engine::LookRotation(-eye, {0, 1, 0}));
    }

    /// How far the meshes under `object` reach out of the view, in viewport units.
    static float Outside(const Engine::GameObject& object, const Engine::Camera& camera) {
        const auto [low, high] = TestSupport::ViewportBounds(object, camera);
        const glm::vec2 out = glm::max(-low, glm::vec2(0)) + glm::max(high - 1.0f, glm::vec2(0));
        return out.x + out.y;
    }

    /// Every key lies whole in view at every shape; an obstacle (some sweep past the edge by
    /// design) reaches out of a taller view no further than out of the 9:16 one.
    void CheckSurface(const Orvo::CakeSurface& surface, const std::vector<Orvo::Key*>& keys) {
        Engine::Camera* camera = Game()->GetCamera();
        Orvo::ViewFit* fit = camera->GetComponent<Orvo::ViewFit>();
        ASSERT_NE(fit, nullptr) << "nothing fits the camera to the screen";
        std::vector<const Engine::GameObject*> shown;
        for (const Orvo::Key* key : keys) {
            const Engine::GameObject* object = key->GetGameObject();
            if (object->activeInHierarchy() &&
                object->GetComponentInParent<Orvo::CakeSurface>() == &surface) {
                shown.push_back(object);
            }
        }
        for (int look = 0; look < LOOKS; ++look) {
            Frame(surface);
            std::vector<float> designed;
            for (const auto& obstacle : surface.Obstacles()) {
                camera->SetAspect(SHAPES[0]);
                fit->Fit();
                designed.push_back(Outside(*obstacle->GetGameObject(), *camera));
            }
            for (const float shape : SHAPES) {
                SCOPED_TRACE("9:" + std::to_string(9 / shape));
                camera->SetAspect(shape);
                fit->Fit();
                for (const Engine::GameObject* key : shown) {
                    EXPECT_EQ(Outside(*key, *camera), 0.0f) << "the key is cut off";
                }
                for (size_t i = 0; i < surface.Obstacles().size(); ++i) {
                    const Engine::GameObject* obstacle = surface.Obstacles()[i]->GetGameObject();
                    EXPECT_LE(Outside(*obstacle, *camera), designed[i] + 1e-4f)
                        << obstacle->GetName() << " is cut off";
                }
            }
            Step(FRAMES_BETWEEN);
        }
    }
};

TEST_F(TallScreenTest, EveryKeyAndObstacleOfEveryShippedLevelStaysInViewFrom9x16To9x21) {
    ForEachShippedLevel([this] {
        Step(30);
        std::vector<Orvo::Key*> keys;
        runtime->Scenes().FindObjectsOfType(keys);
        for (const auto& surface : Level()->Surfaces()) {
            SCOPED_TRACE(surface->GetGameObject()->GetName());
            surface->ShowObstacles();
            Step(FRAMES_BETWEEN);
            CheckSurface(*surface, keys);
        }
    });
}

}  // namespace
}  // namespace GameplayTests
