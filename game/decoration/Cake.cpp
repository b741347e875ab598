/*
 * Builds the visible form of a cake from its saved fields. UpdateColors, run on Awake, copies the
 * renderer template held by AssetManager under the cake's own object, gives the copy its collider,
 * materials and meshes, and then sets the cake's textures and colours on those materials.
 * AssetManager therefore has to have loaded its assets before a cake wakes. The other methods
 * reach the finished renderer through the kept reference.
 */
#include "game/decoration/Cake.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ResourceFields.h"
#include "engine/render/Texture.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeRenderer.h"
#include "game/decoration/CakeSurface.h"

namespace Orvo {

namespace {

/// A copy of `source` owned by one cake, or a default material when there is none.
std::shared_ptr<Engine::Material> OwnCopy(const std::shared_ptr<Engine::Material>& source) {
    // The copy keeps one cake's textures and colours out of the material that AssetManager shares
    // with other cakes.
    return source ? std::make_shared<Engine::Material>(*source)
                  : std::make_shared<Engine::Material>(nullptr);
}

// The collider takes int indices, so the mesh's own are converted into a new vector and moved in.
// Without a mesh or a collider nothing changes.
void SetColliderMesh(Engine::MeshCollider* collider, const Engine::Mesh* mesh) {
    if (!collider || !mesh) {
        return;
    }
    std::vector<int> indices(mesh->indices.begin(), mesh->indices.end());
    collider->SetMesh(mesh->vertices, std::move(indices));
}

}  // namespace

void Cake::VisitFields(Engine::FieldVisitor& v) {
    v.Field("surfaces", surfaces);
    v.Field("cameraPosition", cameraPosition);
    v.Field("size", size);
    Engine::VisitResourceField(v, "cakeMesh", cakeMesh);
    Engine::VisitResourceField(v, "shadowMesh", shadowMesh);
    Engine::VisitResourceField(v, "colliderMesh", colliderMesh);
    v.Field("cakeTextureScale", cakeTextureScale);
    v.Field("cakeTextureOffset", cakeTextureOffset);
    v.Field("toppingTextureScale", toppingTextureScale);
    v.Field("toppingTextureOffset", toppingTextureOffset);
    Engine::VisitResourceField(v, "cakeTexture", cakeTexture);
    v.Field("cakeColor", cakeColor);
    Engine::VisitResourceField(v, "toppingTexture", toppingTexture);
    v.Field("toppingColor", toppingColor);
    v.Field("diskColor", diskColor);
}

void Cake::UpdateColors() {
    AssetManager* assets = AssetManager::Instance();
    const CakeRenderer* templ = assets->GetCakeRenderer();
    if (!templ) {
        Engine::Log::Error("CAKE: {}: no cake renderer template; the cake stays invisible",
                           GetGameObject()->GetName());
        return;
    }
    CakeRenderer* renderer = Engine::Instantiate(*templ, GetGameObject());
    // Disk() and GetCakeRenderer() read this reference. Each call of UpdateColors instantiates
    // another renderer, and the reference follows the latest.
    cakeRenderer = renderer;
    SetColliderMesh(renderer->MeshCollider(), colliderMesh.get());

    Engine::MeshRenderer* body = renderer->Cake();
    Engine::MeshRenderer* plate = renderer->Disk();
    // The own materials go in before the settings below, which reach them through GetMaterial();
    // set earlier, the values would be lost with the replaced material.
    if (body) {
        body->SetMaterial(OwnCopy(assets->CakeMaterial()));
    }
    if (plate) {
        plate->SetMaterial(OwnCopy(assets->DiskMaterial()));
    }
    if (Engine::MeshFilter* filter = renderer->CakeMesh()) {
        filter->SetMesh(cakeMesh);
    }
    if (Engine::MeshFilter* filter = renderer->ShadowMesh()) {
        filter->SetMesh(shadowMesh);
    }
    if (body) {
        Engine::Material& m = *body->GetMaterial();
        m.SetTexture("_CakeTex", cakeTexture);
        m.SetColor("_CakeColor", cakeColor);
        m.SetTextureOffset("_CakeTex", cakeTextureOffset);
        m.SetTextureScale("_CakeTex", cakeTextureScale);
        m.SetTexture("_ToppingTex", toppingTexture);
        m.SetColor("_ToppingColor", toppingColor);
        m.SetTextureOffset("_ToppingTex", toppingTextureOffset);
        m.SetTextureScale("_ToppingTex", toppingTextureScale);
    }
    if (plate) {
        plate->GetMaterial()->SetColor(diskColor);
    }
}

CakeRenderer* Cake::GetCakeRenderer() const {
    return cakeRenderer.Get();
}

// Null until UpdateColors has made a renderer, which also means for good when the template is
// missing.
Engine::MeshRenderer* Cake::Disk() const {
    return cakeRenderer ? cakeRenderer->Disk() : nullptr;
}

}  // namespace Orvo
