/*
 * Builds small scenes for rendering tests out of cameras, lights and coloured meshes, and moves
 * them on frame by frame. Everything is created in the runtime's active scene, which the
 * constructor sets up first. Shader globals outlive a single scene, so they are cleared at both
 * ends of its life.
 */
#include "tests/support/RenderScene.h"

#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Shader.h"

namespace TestSupport {

RenderScene::RenderScene() {
    Engine::RegisterRenderTypes();
    Engine::Shader::ClearGlobals();
    runtime.SetActiveScene(runtime.CreateScene("Test"));
}

RenderScene::~RenderScene() {
    Engine::Shader::ClearGlobals();
}

Engine::Camera* RenderScene::AddCamera(const glm::vec3& position, const glm::vec3& target,
                                       bool orthographic, float size) {
    Engine::GameObject* go = runtime.CreateObject("Camera");
    // The position comes first because LookAt aims from where the transform stands.
    go->GetTransform()->localPosition = position;
    go->GetTransform()->LookAt(target);
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = size;
    camera->backgroundColor = Engine::Color(0.1f, 0.1f, 0.1f, 1);
    return camera;
}

void RenderScene::AddLight(const glm::vec3& direction) {
    Engine::GameObject* go = runtime.CreateObject("Light");
    go->GetTransform()->localRotation = Engine::LookRotation(direction);
    go->AddComponent<Engine::Light>();
}

Engine::GameObject* RenderScene::AddMesh(std::shared_ptr<Engine::Mesh> mesh,
                                         const std::string& shader, const glm::vec3& position,
                                         const Engine::Color& color) {
    // The name is read here because the mesh pointer is moved away below; the mesh must not be
    // null.
    Engine::GameObject* go = runtime.CreateObject(mesh->name.empty() ? "Mesh" : mesh->name);
    go->GetTransform()->localPosition = position;
    go->AddComponent<Engine::MeshFilter>()->mesh = std::move(mesh);
    // A material per call keeps one mesh's colour from changing another's.
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
    material->SetColor(color);
    go->AddComponent<Engine::MeshRenderer>()->SetMaterial(material);
    return go;
}

// Time advances before the tick, so the components updated in it see the new frame's time.
void RenderScene::Step() {
    Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
    runtime.Tick();
}

}  // namespace TestSupport
