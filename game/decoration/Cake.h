#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Orvo {

class CakeSurface;
class CakeRenderer;

/// The cake of a level: its faces in play order, its meshes, textures and colours. When it is
/// created it makes its own renderer with its own two materials.
class Cake final : public Engine::Component {
public:
    std::vector<Engine::Ref<CakeSurface>> surfaces;
    glm::vec3 cameraPosition{0, 4, -6};
    float size = 3;
    std::shared_ptr<Engine::Mesh> cakeMesh;
    std::shared_ptr<Engine::Mesh> shadowMesh;
    std::shared_ptr<Engine::Mesh> colliderMesh;
    glm::vec2 cakeTextureScale{1, 1};
    glm::vec2 cakeTextureOffset{0, 0};
    glm::vec2 toppingTextureScale{6, 1};
    glm::vec2 toppingTextureOffset{0, 0};
    std::shared_ptr<Engine::Texture> cakeTexture;
    Engine::Color cakeColor{1, 1, 1, 1};
    std::shared_ptr<Engine::Texture> toppingTexture;
    Engine::Color toppingColor{229 / 255.0f, 229 / 255.0f, 229 / 255.0f, 1};
    Engine::Color diskColor{226 / 255.0f, 172 / 255.0f, 199 / 255.0f, 1};

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override { UpdateColors(); }

    /// Makes the cake's renderer from the template and gives it the cake's look.
    void UpdateColors();

    const std::vector<Engine::Ref<CakeSurface>>& Surfaces() const { return surfaces; }
    const glm::vec3& CameraPosition() const { return cameraPosition; }
    float Size() const { return size; }
    CakeRenderer* GetCakeRenderer() const;
    /// The plate renderer.
    Engine::MeshRenderer* Disk() const;

private:
    Engine::Ref<CakeRenderer> cakeRenderer;
};

}  // namespace Orvo
