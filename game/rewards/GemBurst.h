#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvo {

/// The coin gems of a coin reward: copies of a gem template burst out around a holder, then
/// fly one after another into the coin counter, which counts up one coin per arriving gem.
/// Shared by the box collection's coin gift and the gift scene.
class GemBurst {
public:
    static constexpr int GEM_COUNT = 20;
    /// Seconds between two gems leaving for the counter.
    static constexpr float GEM_INTERVAL = 0.05f;
    /// Seconds each gem flies.
    static constexpr float FLIGHT_TIME = 0.5f;

    /// Makes GEM_COUNT copies of `gem` under `holder`, each turned at random, bursting to a
    /// random point of the unit sphere and turning slowly on; `layer` >= 0 puts them on it.
    static void Burst(const Engine::GameObject& gem, Engine::Transform* holder, int layer);
    /// The coin counter's place as a point local to the gems' holder, seen by `camera` from
    /// `depth` units away.
    static glm::vec3 CounterPoint(float depth, const Engine::Camera& camera);
    /// Flies the gems under `holder` to `target`; each one that lands hides and shows one more
    /// coin on the counter, up to `amount` over the profile's coins.
    static void FlyToCounter(Engine::Transform* holder, const glm::vec3& target, int amount);
    /// Seconds from the first gem leaving until the counter has settled.
    static float FlightSeconds(const Engine::Transform* holder);
};

}  // namespace Orvo
