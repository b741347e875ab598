#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "engine/core/SceneRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace TestSupport {

/// A runtime with one loaded scene and helpers that put cameras, lights and meshes in it.
class RenderScene {
public:
    RenderScene();
    ~RenderScene();

    Engine::SceneRuntime runtime;

    /// A camera at `position` looking at `target`.
    Engine::Camera* AddCamera(const glm::vec3& position, const glm::vec3& target,
                              bool orthographic = false, float size = 5);
    /// A directional light shining along `direction`.
    void AddLight(const glm::vec3& direction);
    /// An object drawing `mesh` with a new material of `shader` in `color`.
    Engine::GameObject* AddMesh(std::shared_ptr<Engine::Mesh> mesh, const std::string& shader,
                                const glm::vec3& position,
                                const Engine::Color& color = Engine::Color::White());
    /// Advances the clock by one headless frame and ticks.
    void Step();
};

}  // namespace TestSupport
