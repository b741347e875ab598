/*
 * Keeps a vertex-coloured quad in step with two colours and with the size of the camera's view.
 * The setters and the fade step in Update change color0 and color1 and then call
 * CreateOrGetBackgroundObject, which creates the child object if needed, refills the mesh and
 * rescales the child. FadeTo only records the end points; the colours move in the Update calls
 * that follow.
 */
#include "game/presentation/GradientBackground.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ResourceFields.h"

namespace Orvo {
namespace {

// The project-wide default ease of timed value changes.
float OutQuad(float x) {
    // Fast at first, then slowing: half the time gives 1 − 0.5 × 0.5 = 0.75 of the change.
    return 1 - (1 - x) * (1 - x);
}

// b × t + a × (1 − t) per channel, alpha included.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return {b.r * t + a.r * (1 - t), b.g * t + a.g * (1 - t), b.b * t + a.b * (1 - t),
            b.a * t + a.a * (1 - t)};
}

}  // namespace

void GradientBackground::VisitFields(Engine::FieldVisitor& v) {
    v.Field("camera", camera);
    v.Field("gradient", gradient);
    Engine::VisitShaderField(v, "shader", shader);
    v.Field("bgObj", bgObj);
    v.Field("color0", color0);
    v.Field("color1", color1);
}

void GradientBackground::OnEnable() {
    // Only the two ends of the gradient are sampled; keys in between do not show.
    color0 = gradient.Evaluate(0);
    color1 = gradient.Evaluate(1);
    CreateOrGetBackgroundObject();
}

void GradientBackground::SetGradient(const Engine::Gradient& value) {
    gradient = value;
    color0 = gradient.Evaluate(0);
    color1 = gradient.Evaluate(1);
    CreateOrGetBackgroundObject();
}

void GradientBackground::SetGradientColor(const Engine::Color& bottom, const Engine::Color& top) {
    color0 = bottom;
    color1 = top;
    CreateOrGetBackgroundObject();
}

void GradientBackground::FadeTo(const Engine::Gradient& target) {
    // Starting from the colours on show lets a new fade take over from a running one without a
    // jump.
    fromBottom = color0;
    fromTop = color1;
    toBottom = target.Evaluate(0);
    toTop = target.Evaluate(1);
    fadeElapsed = 0;
    fading = true;
}

void GradientBackground::Update() {
    if (!fading) {
        return;
    }
    fadeElapsed += Engine::Time::deltaTime();
    // The clamp makes the last step land on exactly 1, where Mix returns the target colours, and
    // fading ends after that step has been drawn into the quad.
    const float x = std::min(fadeElapsed / FADE_SECONDS, 1.0f);
    const float t = OutQuad(x);
    color0 = Mix(fromBottom, toBottom, t);
    color1 = Mix(fromTop, toTop, t);
    fading = x < 1;
    CreateOrGetBackgroundObject();
}

void GradientBackground::UpdateGradient() {
    CreateOrGetBackgroundObject();
}

void GradientBackground::CreateOrGetBackgroundObject() {
    Engine::GameObject* background = bgObj.Get();
    if (!background) {
        background = CreateGradientObject(DISTANCE);
        bgObj = background;
    }
    auto* filter = background->GetComponent<Engine::MeshFilter>();
    if (!filter) {
        filter = background->AddComponent<Engine::MeshFilter>();
    }
    // The mesh is not among the visited fields, so it is made on first use and handed to the
    // filter on each call, also when bgObj already existed.
    if (!quad) {
        quad = std::make_shared<Engine::Mesh>("GradientBackground");
    }
    BuildQuad();
    filter->mesh = quad;

    Engine::Camera* view = camera.Get() ? camera.Get() : GetComponent<Engine::Camera>();
    // The colours are already in the mesh at this point; without a camera only the scaling is left
    // out.
    if (!view) {
        Engine::Log::Error("RENDER: {}: GradientBackground has no camera to fill",
                           GetGameObject()->GetName());
        return;
    }
    view->ResetAspect();
    // orthographicSize is half the view's height: size 5 at aspect 0.5 gives a quad 5 wide and 10
    // high.
    const float h = view->orthographicSize;
    background->GetTransform()->localScale = {2 * h * view->GetAspect(), 2 * h, 0};
}

Engine::GameObject* GradientBackground::CreateGradientObject(float distance) {
    Engine::GameObject* go = Engine::CreateGameObject("GradientBackgroundObject", GetGameObject());
    Engine::Transform* t = go->GetTransform();
    t->localRotation = glm::quat(1, 0, 0, 0);
    go->SetLayer(BACKGROUND_LAYER);
    t->localPosition = {0, 0, distance};
    go->AddComponent<Engine::MeshFilter>();
    go->AddComponent<Engine::MeshRenderer>();
    // The virtual hook runs after the renderer is added, so an override finds it in place; the
    // material is set afterwards.
    CreateMeshRenderer(t);
    go->GetComponent<Engine::MeshRenderer>()->SetMaterial(std::make_shared<Engine::Material>(
        shader ? shader : Engine::Shader::Find("Frosting/Unlit Color")));
    return go;
}

void GradientBackground::CreateMeshRenderer(Engine::Transform* _transform) {
    Engine::GameObject* target = _transform ? _transform->GetGameObject() : GetGameObject();
    auto* renderer = target->GetComponent<Engine::MeshRenderer>();
    if (!renderer) {
        renderer = target->AddComponent<Engine::MeshRenderer>();
    }
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

void GradientBackground::BuildQuad() {
    Engine::Mesh& m = *quad;
    const glm::vec4 bottom = color0.ToVec4(), top = color1.ToVec4();
    // Corners run bottom left, bottom right, top right, top left. The colours follow the same
    // order, and interpolation between them draws the gradient.
    m.vertices.assign({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    m.colors.assign({bottom, bottom, top, top});
    m.normals.assign(4, {0, 0, -1});
    m.uv.assign(4, {0, 0});
    m.indices.assign({0, 2, 1, 0, 3, 2});
    // The mesh object stays the same when its data changes, so the change has to be flagged.
    m.MarkChanged();
}

}  // namespace Orvo
