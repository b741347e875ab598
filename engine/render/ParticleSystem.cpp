/*
 * Emits, ages and moves particles in a pool and turns the living ones into quads. Update passes
 * the frame time to Simulate, which moves the existing particles first and then emits new ones,
 * from bursts and from the steady rate. Both routes go through Emit, which stops at a full pool,
 * and Spawn. The living particles always fill the first `live` slots, and the loops here depend on
 * that.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ResourceFields.h"

namespace Engine {
namespace {

constexpr float GRAVITY = 9.81f;

}  // namespace

// Only settings are visited; live particles, the cycle time and the generator's state are not.
void ParticleSystem::VisitFields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("gravityModifier", gravityModifier);
    v.Field("rateOverTime", rateOverTime);
    v.Field("bursts", bursts);
    v.Field("maxParticles", maxParticles);
    v.Field("shapeAngle", shapeAngle);
    v.Field("shapeRadius", shapeRadius);
    v.Field("fadeOut", fadeOut);
    v.Field("seed", seed);
    VisitResourceField(v, "material", material);
}

void ParticleSystem::Awake() {
    if (!material) {
        material = std::make_shared<Material>(Shader::Find("Frosting/Particle"));
    }
    // The generator must not start at 0: xorshift maps 0 to 0 and would return it forever.
    rng = seed != 0 ? static_cast<uint32_t>(seed) : 1u;
    EnsurePool();
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// Runs before playing, emitting and simulating because `maxParticles` is a public field that can
// change at any time. A smaller pool drops the particles past its end, and a negative maximum
// counts as 0.
void ParticleSystem::EnsurePool() {
    const size_t size = static_cast<size_t>(std::max(maxParticles, 0));
    if (particles.size() != size) {
        particles.resize(size);
        live = std::min(live, static_cast<int>(size));
    }
}

void ParticleSystem::PlayAll(GameObject* effect) {
    if (!effect) {
        return;
    }
    effect->SetActive(true);
    std::vector<ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems);
    for (ParticleSystem* system : systems) {
        system->Play();
    }
}

// Particles already alive stay; only the cycle and the fractional carry restart.
void ParticleSystem::Play() {
    EnsurePool();
    cycleTime = 0;
    emitCarry = 0;
    emitting = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    // The slots keep their old data, which Spawn overwrites field by field.
    live = 0;
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    for (int i = 0; i < count && live < static_cast<int>(particles.size()); ++i) {
        Spawn();
    }
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform.
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and strictly below 1.
    return static_cast<float>(rng >> 8) / static_cast<float>(1u << 24);
}

// Needs a free slot, which Emit checks. The number and order of the random draws are part of the
// repeatable result: changing them changes every later particle for the same seed.
void ParticleSystem::Spawn() {
    const Transform* t = GetTransform();
    const glm::vec3 origin = t ? t->GetPosition() : glm::vec3(0.0f);
    const glm::quat rotation = t ? t->GetRotation() : glm::quat(1, 0, 0, 0);

    const float around = Random01() * glm::two_pi<float>();
    const float spread = glm::radians(shapeAngle) * std::sqrt(Random01());
    const glm::vec3 direction(std::sin(spread) * std::cos(around),
                              std::sin(spread) * std::sin(around), std::cos(spread));
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and that inner disc holds a quarter of the area. `around` is shared with the
    // direction, so particles lean outwards from where they start.
    const float r = shapeRadius * std::sqrt(Random01());
    const glm::vec3 offset(r * std::cos(around), r * std::sin(around), 0);

    Particle& p = particles[static_cast<size_t>(live++)];
    p.position = origin + rotation * offset;
    p.velocity = rotation * direction * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.age = 0;
    // Kept above zero because the fade divides by it.
    p.lifetime = std::max(startLifetime, 1e-4f);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts) {
        // The end is excluded, so a burst that falls on the border of two steps fires in the
        // second one only.
        if (b.time >= from && b.time < to) {
            Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    EnsurePool();
    // Age and move the living; the dead swap with the last live particle.
    const glm::vec3 gravity(0, -GRAVITY * gravityModifier, 0);
    for (int i = 0; i < live;) {
        Particle& p = particles[static_cast<size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The particle moved into slot i has not been aged yet, so i stays put and the loop
            // handles it next.
            p = particles[static_cast<size_t>(--live)];
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.color.a = fadeOut ? startColor.a * (1 - p.age / p.lifetime) : startColor.a;
        ++i;
    }
    if (!emitting) {
        return;
    }
    const float cycle = std::max(duration, 1e-3f);
    float from = cycleTime;
    float to = cycleTime + seconds;
    // Splits a step that crosses the end of a cycle. With a duration of 5, a cycle time of 4.9 and
    // a step of 0.2, it fires bursts in 4.9 to 5, then wraps and leaves 0 to 0.1 for the call
    // below. A long step can wrap several times.
    while (to >= cycle) {
        EmitBursts(from, cycle);
        if (!looping) {
            emitting = false;
            cycleTime = cycle;
            return;
        }
        to -= cycle;
        from = 0;
    }
    EmitBursts(from, to);
    cycleTime = to;
    // Carries the fraction over so low rates still emit: 10 per second at steps of 0.016 adds 0.16
    // each time, and the seventh step reaches 1.12, emits one and keeps 0.12.
    emitCarry += rateOverTime * seconds;
    const int count = static_cast<int>(emitCarry);
    emitCarry -= static_cast<float>(count);
    Emit(count);
}

// Returns the system's own mesh, which the next call overwrites. The camera vectors should have
// unit length for `size` to be the quad's edge length.
const Mesh& ParticleSystem::BuildBillboards(const glm::vec3& cameraRight,
                                            const glm::vec3& cameraUp) {
    const size_t n = static_cast<size_t>(live);
    billboards.vertices.resize(n * 4);
    billboards.colors.resize(n * 4);
    billboards.uv.resize(n * 4);
    billboards.indices.resize(n * 6);
    // Empty normals keep the mesh valid, whereas a leftover list of another length would not.
    billboards.normals.clear();
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles[i];
        const glm::vec3 r = cameraRight * (p.size * 0.5f);
        const glm::vec3 u = cameraUp * (p.size * 0.5f);
        const glm::vec4 c = p.color.ToVec4();
        const size_t v = i * 4;
        billboards.vertices[v] = p.position - r - u;
        billboards.vertices[v + 1] = p.position - r + u;
        billboards.vertices[v + 2] = p.position + r + u;
        billboards.vertices[v + 3] = p.position + r - u;
        billboards.uv[v] = {0, 0};
        billboards.uv[v + 1] = {0, 1};
        billboards.uv[v + 2] = {1, 1};
        billboards.uv[v + 3] = {1, 0};
        for (size_t k = 0; k < 4; ++k) {
            billboards.colors[v + k] = c;
        }
        // Clockwise as the camera sees it: the front face.
        const uint32_t b = static_cast<uint32_t>(v);
        // Two triangles share the diagonal from corner 0 to corner 2; particle 1 uses vertices 4
        // to 7 and gets the indices 4, 5, 6, 4, 6, 7.
        const size_t k = i * 6;
        billboards.indices[k] = b;
        billboards.indices[k + 1] = b + 1;
        billboards.indices[k + 2] = b + 2;
        billboards.indices[k + 3] = b;
        billboards.indices[k + 4] = b + 2;
        billboards.indices[k + 5] = b + 3;
    }
    billboards.MarkChanged();
    return billboards;
}

}  // namespace Engine
