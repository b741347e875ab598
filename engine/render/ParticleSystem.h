#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// A number of particles emitted at a moment of each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    void VisitFields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("count", count);
    }
};

/// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

/// Emits camera-facing particles from its object along its +z in a cone, simulated on the
/// CPU in world space. The particle pool holds `maxParticles` and is allocated once; the
/// billboard mesh is rebuilt in place, so a running system allocates nothing per frame.
/// Random draws come from its own generator seeded by `seed`, so runs repeat exactly.
class ParticleSystem final : public Component {
public:
    float duration = 5;  // length of one emission cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.1f;
    Color startColor;
    /// Multiplies the gravity of 9.81 units/s² downwards.
    float gravityModifier = 0;
    /// Particles per second while emitting.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float shapeAngle = 25;  // half-angle of the emission cone, degrees
    float shapeRadius = 0;  // radius of the emitting disc
    /// Alpha falls to zero over each particle's life.
    bool fadeOut = true;
    int seed = 1;
    std::shared_ptr<Material> material;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    /// Starts a new cycle (and emitting) from time 0.
    void Play();
    /// Switches `effect` on and plays every particle system below it (its own included).
    static void PlayAll(GameObject* effect);
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles at once (as many as the pool still holds).
    void Emit(int count);
    /// True while emitting or while particles live.
    bool IsPlaying() const { return emitting || live > 0; }
    bool IsEmitting() const { return emitting; }
    int GetParticleCount() const { return live; }
    const Particle& GetParticle(int index) const { return particles[static_cast<size_t>(index)]; }
    void SetEmissionRate(float perSecond) { rateOverTime = perSecond; }

    /// Advances the system by `seconds` (Update does this with the frame's delta time).
    void Simulate(float seconds);
    /// Rebuilds the billboard mesh: one quad per live particle, spanned by the camera's right and
    /// up.
    const Mesh& BuildBillboards(const glm::vec3& cameraRight, const glm::vec3& cameraUp);

private:
    void EnsurePool();
    void EmitBursts(float from, float to);
    void Spawn();
    float Random01();

    std::vector<Particle> particles;  // the first `live` are alive
    int live = 0;
    float cycleTime = 0;
    float emitCarry = 0;
    bool emitting = false;
    uint32_t rng = 1;
    Mesh billboards{"particles"};
};

}  // namespace Engine
