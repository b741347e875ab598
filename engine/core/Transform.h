#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

enum class Space { Self, World };

/// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
/// (parent, ordered children) lives on the GameObjects; these accessors reach it.
class Transform final : public Component {
public:
    Transform() = default;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1.0f};

    void VisitFields(FieldVisitor& v) override;

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& world);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// Scale of the object in the world, ignoring rotation skew.
    glm::vec3 GetLossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 GetLocalMatrix() const;
    glm::mat4 GetLocalToWorldMatrix() const;
    glm::mat4 GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    Transform* GetParent() const;
    /// Moves the object under a new parent (nullptr: a root of its scene), keeping its
    /// world placement when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Child by path of names, e.g. "Rig/Camera".
    Transform* Find(std::string_view path) const;
};

}  // namespace Engine
