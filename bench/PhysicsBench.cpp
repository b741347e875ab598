/*
 * Times one fixed physics step in a scene built once before the loop. The benchmark's argument
 * sets the number of triggers, while the moving bag and the jointed chain stay the same. Each
 * iteration places the bag by hand and then steps the world, so the cost of moving it is part of
 * the figure.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

// A level's worth of physics: obstacle and key triggers on a cake, the bag's kinematic body
// sweeping over them, and a soft bag's chain of five links swinging.
void BM_PhysicsStepLevel(benchmark::State& state) {
    SceneRuntime runtime;
    runtime.CreateScene("Bench");
    PhysicsWorld world;
    const int triggers = static_cast<int>(state.range(0));
    for (int i = 0; i < triggers; ++i) {
        GameObject* t = runtime.CreateObject("Trigger" + std::to_string(i));
        // Rows of ten from x = -5 to 4, one unit apart in z: trigger 23 lands at (-2, 0, 2).
        t->GetTransform()->localPosition = {static_cast<float>(i % 10) - 5.0f, 0,
                                            static_cast<float>(i / 10)};
        t->AddComponent<BoxCollider>()->isTrigger = true;
    }
    GameObject* bag = runtime.CreateObject("Bag");
    bag->SetLayer(11);
    bag->AddComponent<SphereCollider>()->radius = 0.3f;
    bag->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* link = runtime.CreateObject("Link" + std::to_string(i));
        link->GetTransform()->localPosition = {0.5f * static_cast<float>(i + 1), 5, 0};
        link->AddComponent<CapsuleCollider>()->direction = 0;
        link->AddComponent<Rigidbody>();
        auto* joint = link->AddComponent<Joint>();
        joint->anchor = {-0.5f, 0, 0};
        // The first link has no connected body. Every later anchor falls on the link before it:
        // link 1 at x = 1 is anchored at 0.5, where link 0 sits.
        joint->connectedBody = previous ? previous->GetComponent<Rigidbody>() : nullptr;
        previous = link;
    }
    float t = 0;
    for (auto _ : state) {
        t += PhysicsWorld::FIXED_STEP;
        // x swings between -5 and 5 while z runs from 0 up to 10 and starts again.
        bag->GetTransform()->localPosition = {5.0f * std::sin(t), 0, std::fmod(t, 10.0f)};
        world.Step(PhysicsWorld::FIXED_STEP);
    }
}
BENCHMARK(BM_PhysicsStepLevel)->Arg(20)->Arg(200);

}  // namespace
