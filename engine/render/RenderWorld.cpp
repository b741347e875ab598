/*
 * Sorts the live components of a scene runtime into one list per kind and puts the cameras in
 * render order. Gather rebuilds everything on each call and stores plain pointers, so the results
 * hold only as long as those components live.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
namespace {

bool RendersBefore(const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    return ta != tb ? ta : a->depth < b->depth;
}

}  // namespace

void RenderWorld::Gather(const SceneRuntime& runtime) {
    live.clear();
    cameras.clear();
    renderers.clear();
    particles.clear();
    light = nullptr;
    runtime.FindObjectsOfType<Component>(live);
    for (Component* c : live) {
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            cameras.push_back(camera);
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            renderers.push_back(renderer);
        } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
            particles.push_back(system);
        } else if (auto* l = dynamic_cast<Light*>(c); l && !light) {
            light = l;
        }
    }
    // Insertion sort: stable, allocation-free, and there are only a few cameras.
    for (size_t i = 1; i < cameras.size(); ++i) {
        // A camera moves forward only while it sorts strictly before its neighbour, which keeps
        // equals in scene order. Depths 2 and 1 followed by a target camera of depth 5 end as
        // target, 1, 2.
        for (size_t j = i; j > 0 && RendersBefore(cameras[j], cameras[j - 1]); --j) {
            std::swap(cameras[j], cameras[j - 1]);
        }
    }
}

}  // namespace Engine
