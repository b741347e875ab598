/*
 * Turns a coin prize into gems that fly to the coin counter. Burst fills a holder with moving
 * copies of a template, CounterPoint converts the counter's place on the interface into the
 * holder's space, and FlyToCounter sends the holder's children there in child order. The profile
 * is read but not credited here, so the caller adds the coins itself once FlightSeconds have
 * passed.
 */
#include "game/rewards/GemBurst.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/Profile.h"
#include "game/frame/MathUtils.h"
#include "game/navigation/UIGlobal.h"

namespace Orvo {

namespace {

using Engine::Ease;
using Engine::Random;
using Engine::TransformTweens;

glm::quat RandomRotation() {
    return Engine::EulerToQuat(
        {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
}

// Draws points in the cube and rejects those outside the ball, which spreads them evenly through
// it. (0.9, 0.9, 0) has squared length 1.62 and is drawn again.
glm::vec3 InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                          Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) {
            return p;
        }
    }
}

}  // namespace

void GemBurst::Burst(const Engine::GameObject& gem, Engine::Transform* holder, int layer) {
    for (int i = 0; i < GEM_COUNT; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(gem, holder->GetGameObject());
        // The template may be switched off, as RewardStage::GemTemplate leaves it, so the copy is
        // switched on itself.
        copy->SetActive(true);
        if (layer >= 0) {
            copy->SetLayer(layer);
        }
        Engine::Transform* t = copy->GetTransform();
        t->localPosition = glm::vec3(0.0f);
        t->localRotation = RandomRotation();
        TransformTweens::LocalMove(t, InsideUnitSphere(), Random::Range(0.3f, 0.7f))
            .SetEase(Ease::OutCubic);
        TransformTweens::LocalRotate(t, RandomRotation(), 10).SetEase(Ease::Linear);
    }
}

glm::vec3 GemBurst::CounterPoint(float depth, const Engine::Camera& camera) {
    const glm::vec3 anchor = UIGlobal::CoinAnimationTarget();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Half the height the camera sees at `depth`; the factors turn the full angle in degrees into
    // half of it in radians.
    const float h = depth * std::tan(camera.fieldOfView * 0.017453292f * 0.5f);
    // Half the screen height in units of a 1080 wide reference: 1080 x 1920 gives 960, so an
    // anchor at y 1920 maps to +h and one at y 960 to 0.
    const float m = height * 540 / width;
    return {(anchor.x - 540) / 540 * (h * width / height), h * ((anchor.y - m) / m), 1};
}

void GemBurst::FlyToCounter(Engine::Transform* holder, const glm::vec3& target, int amount) {
    // One count shared by the callbacks, which outlive this call.
    auto landed = std::make_shared<int>(0);
    for (int i = 0; i < holder->GetChildCount(); ++i) {
        Engine::Transform* gem = holder->GetChild(i);
        Engine::Ref<Engine::GameObject> object(gem->GetGameObject());
        TransformTweens::LocalMove(gem, {target.x, target.y, 1}, FLIGHT_TIME)
            .SetEase(Ease::InCubic)
            .SetDelay(static_cast<float>(i) * GEM_INTERVAL)
            .OnComplete([object, landed, amount] {
                if (object) {
                    object->SetActive(false);
                }
                // Gems past `amount` still hide but no longer raise the counter.
                if (++*landed <= amount) {
                    UIGlobal::ShowCoinAmount(
                        MathUtils::SaturatingAdd(Profile::Instance()->CoinAmount(), *landed));
                }
            });
    }
}

float GemBurst::FlightSeconds(const Engine::Transform* holder) {
    // With 20 gems this is 1.6 s: the last leaves at 0.95 and lands at 1.45, which leaves a short
    // rest.
    return static_cast<float>(holder->GetChildCount()) * GEM_INTERVAL + 0.6f;
}

}  // namespace Orvo
