/*
 * Turns a camera's transform and lens settings into matrices and carries points between world,
 * viewport and pixel space. The pixel rectangle is the base: the aspect follows from it unless
 * overridden, and the projection from the aspect. Nothing is cached, so a resized target takes
 * effect on the next call. World and screen points convert by way of the viewport. Removed
 * post-render listeners are erased only while no notification is walking the list.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ResourceFields.h"
#include "engine/render/Screen.h"

namespace Engine {

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
    v.Field("clearFlags", clearFlags);
    v.Field("backgroundColor", backgroundColor);
    v.Field("rect", rect);
}

// An override of 0 or less counts as none. A 540 by 960 rectangle gives 0.5625; one without height
// gives 1 instead of dividing by zero.
float Camera::GetAspect() const {
    if (aspect > 0) {
        return aspect;
    }
    const glm::vec4 r = GetPixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

glm::vec4 Camera::GetPixelRect() const {
    const float w = static_cast<float>(targetTexture ? targetTexture->width : Screen::width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height : Screen::height());
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

// Each size is rounded by itself: half of a 541 pixel target is 270.5 and becomes 271, so two
// halves side by side add up to 542.
int Camera::GetPixelWidth() const {
    return static_cast<int>(std::lround(GetPixelRect().z));
}
int Camera::GetPixelHeight() const {
    return static_cast<int>(std::lround(GetPixelRect().w));
}

glm::mat4 Camera::GetProjectionMatrix() const {
    const float a = GetAspect();
    if (orthographic) {
        // Size 5 at aspect 0.5625 spans y from -5 to 5 and x from -2.8125 to 2.8125.
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                          orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::GetCameraToWorldMatrix() const {
    const Transform* t = GetTransform();
    // Only position and rotation go in, so a scaled transform does not stretch the view.
    glm::mat4 m =
        t ? glm::translate(glm::mat4(1.0f), t->GetPosition()) * glm::mat4_cast(t->GetRotation())
          : glm::mat4(1.0f);
    // The flip multiplies from the right and so acts before the rotation: camera-space (0, 0, -3)
    // becomes 3 units along the transform's own +z.
    return glm::scale(m, glm::vec3(1, 1, -1));
}

glm::mat4 Camera::GetWorldToCameraMatrix() const {
    return glm::inverse(GetCameraToWorldMatrix());
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    // The view-space point is kept because the returned z is its distance along the view axis,
    // negative behind the camera, not the non-linear clip depth.
    const glm::vec4 view = GetWorldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = GetProjectionMatrix() * view;
    if (std::abs(clip.w) < 1e-7f) {
        clip.w = clip.w < 0 ? -1e-7f : 1e-7f;  // on the camera's plane: far off to the side
    }
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float a = GetAspect();
    const float d = viewport.z;
    // Undoes the projection by hand from the view's half height at distance d: 60 degrees at d =
    // 10 gives about 5.77. In perspective, d = 0 puts every viewport point at the camera's
    // position.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * d;
    const glm::vec4 view((viewport.x * 2 - 1) * halfHeight * a, (viewport.y * 2 - 1) * halfHeight,
                         -d, 1.0f);
    return glm::vec3(GetCameraToWorldMatrix() * view);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec4 r = GetPixelRect();
    return {r.z > 0 ? (screen.x - r.x) / r.z : 0, r.w > 0 ? (screen.y - r.y) / r.w : 0, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 r = GetPixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
    replacementShader = std::move(shader);
    replacementTag = std::move(tag);
}

void Camera::ResetReplacementShader() {
    replacementShader.reset();
    replacementTag.clear();
}

// Adding while listeners run could reallocate the vector that NotifyPostRender is walking.
int Camera::AddPostRenderListener(std::function<void(Camera&)> listener) {
    postRender.push_back({nextListener, false, std::move(listener)});
    return nextListener++;
}

void Camera::RemovePostRenderListener(int handle) {
    for (Listener& l : postRender) {
        // Marks first, since a running listener may remove itself or another; erasing here would
        // shift the elements under the loop. Earlier marks are kept, and an unknown handle changes
        // nothing.
        l.removed = l.removed || l.handle == handle;
    }
    if (!notifying) {
        std::erase_if(postRender, [](const Listener& l) { return l.removed; });
    }
}

void Camera::NotifyPostRender() {
    notifying = true;
    for (Listener& l : postRender) {
        // A listener removed by an earlier one in the same pass is no longer called.
        if (!l.removed) {
            l.call(*this);
        }
    }
    notifying = false;
    std::erase_if(postRender, [](const Listener& l) { return l.removed; });
}

}  // namespace Engine
