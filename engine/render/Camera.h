#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Renders the objects of the layers in its culling mask, perspective or orthographic, into
/// the screen or a target texture. Cameras render in order of `depth` (those with a target
/// texture first).
///
/// Space is left-handed: the camera looks along its +z. Its world-to-camera matrix flips z
/// (camera space looks down −z) and its projection follows the GL convention (clip depth
/// −1..1), so bias × projection × world-to-camera takes a world point into 0..1 texture
/// space and 0..1 depth of its target.
class Camera final : public Component {
public:
    Camera() = default;

    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;  // one bit per layer
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    glm::vec4 rect{0, 0, 1, 1};  // viewport: x, y, width, height in 0..1
    std::shared_ptr<RenderTexture> targetTexture;

    void VisitFields(FieldVisitor& v) override;

    /// Width over height: set by SetAspect, else that of the pixel rectangle.
    float GetAspect() const;
    void SetAspect(float value) { aspect = value; }
    /// Returns to the aspect of the screen or the target texture.
    void ResetAspect() { aspect = 0; }

    /// The viewport in pixels of the target (x, y, width, height).
    glm::vec4 GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    /// True when objects on `layer` are drawn.
    bool DrawsLayer(int layer) const {
        return (static_cast<unsigned>(cullingMask) >> (layer & 31)) & 1u;
    }

    glm::mat4 GetProjectionMatrix() const;
    glm::mat4 GetWorldToCameraMatrix() const;
    glm::mat4 GetCameraToWorldMatrix() const;

    /// Pixels from the bottom-left of the target; z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at pixel (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Viewport coordinates 0..1 from the bottom-left; z is the distance in front.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    /// Draws every object with `shader` instead of its own; with a tag, only objects whose
    /// shader has the same value for that tag as `shader` does.
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag);
    void ResetReplacementShader();
    const std::shared_ptr<Shader>& GetReplacementShader() const { return replacementShader; }
    const std::string& GetReplacementTag() const { return replacementTag; }

    /// Calls `listener` after each render of this camera; returns a handle for removal.
    /// A listener may remove listeners while it runs but must not add any.
    int AddPostRenderListener(std::function<void(Camera&)> listener);
    void RemovePostRenderListener(int handle);
    /// Run by the renderer once the camera has rendered.
    void NotifyPostRender();

private:
    float aspect = 0;  // 0: follow the target
    std::shared_ptr<Shader> replacementShader;
    std::string replacementTag;
    struct Listener {
        int handle;
        bool removed;
        std::function<void(Camera&)> call;
    };
    std::vector<Listener> postRender;
    int nextListener = 1;
    bool notifying = false;
};

}  // namespace Engine
