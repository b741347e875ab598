/*
 * Turns local position, rotation and scale into world placement and back. World values are worked
 * out on each call by walking up the parents, so nothing is cached and a change to a parent shows
 * at once in its children. World setters convert their argument into the parent's space and store
 * just the local value. Points go through the full matrix, while rotations and directions use
 * quaternions alone and so ignore scale. Changes to the hierarchy itself are handed to the current
 * SceneRuntime.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {

void Transform::VisitFields(FieldVisitor& v) {
    v.Field("position", localPosition);
    v.Field("rotation", localRotation);
    v.Field("scale", localScale);
}

// A point is scaled first, then rotated, then moved. With position (5, 0, 0), scale 2 and no
// rotation, local (1, 0, 0) becomes (7, 0, 0).
glm::mat4 Transform::GetLocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

// Recurses to the root, so the cost grows with depth. The parent's matrix stands on the left
// because it must act after the local one.
glm::mat4 Transform::GetLocalToWorldMatrix() const {
    const Transform* p = GetParent();
    return p ? p->GetLocalToWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
}

glm::mat4 Transform::GetWorldToLocalMatrix() const {
    return glm::inverse(GetLocalToWorldMatrix());
}

// localPosition is already in the parent's space, so it goes through the parent's matrix, not this
// object's own.
glm::vec3 Transform::GetPosition() const {
    const Transform* p = GetParent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = GetParent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::GetRotation() const {
    const Transform* p = GetParent();
    return p ? p->GetRotation() * localRotation : localRotation;
}

// Multiplying by the parent's inverse on the left cancels the parent's turn: if both parent and
// target are at 90 degrees about Y, the stored rotation is identity.
void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = GetParent();
    localRotation = p ? glm::inverse(p->GetRotation()) * world : world;
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation = EulerToQuat(d);
}
glm::vec3 Transform::GetEulerAngles() const {
    return QuatToEuler(GetRotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerToQuat(d));
}

// Multiplies axis by axis: parent (2, 1, 1) and local (3, 1, 1) give (6, 1, 1), however the two
// are turned.
glm::vec3 Transform::GetLossyScale() const {
    const Transform* p = GetParent();
    return p ? p->GetLossyScale() * localScale : localScale;
}

glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return GetRotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(GetRotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    if (space == Space::Self) {
        // The delta is rotated but not scaled, so its length is in world units even under a scaled
        // parent.
        SetPosition(GetPosition() + TransformDirection(delta));
    } else {
        SetPosition(GetPosition() + delta);
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // The order of the factors picks the axes: on the right, q turns about the object's own
        // axes; on the left, as below, about the world's.
        localRotation = localRotation * q;
    } else {
        SetRotation(q * GetRotation());
    }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
    SetRotation(LookRotation(worldTarget - GetPosition(), up));
}

Transform* Transform::GetParent() const {
    const GameObject* go = GetGameObject();
    return go && go->parent ? go->parent->transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (!go) {
        return;
    }
    // These must be read before Reparent, since the getters follow whichever parent is current.
    const glm::vec3 worldPos = GetPosition();
    const glm::quat worldRot = GetRotation();
    const glm::vec3 worldScale = GetLossyScale();
    SceneRuntime::Current().Reparent(go, newParent ? newParent->GetGameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Transform* p = GetParent();
        const glm::vec3 ps = p ? p->GetLossyScale() : glm::vec3(1.0f);
        // Undoes the new parent's scale per axis: world 6 under parent 2 stores 3. An axis where
        // the parent's scale is 0 stores 0 rather than dividing by zero.
        localScale =
            glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                      ps.z != 0 ? worldScale.z / ps.z : 0);
    }
}

int Transform::GetChildCount() const {
    const GameObject* go = GetGameObject();
    return go ? static_cast<int>(go->children.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    const GameObject* go = GetGameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->children.size())) {
        return nullptr;
    }
    return go->children[static_cast<size_t>(index)]->transform;
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = GetGameObject();
    return go ? SceneRuntime::Current().SiblingIndex(go) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (GameObject* go = GetGameObject()) {
        SceneRuntime::Current().SetSiblingIndex(go, index);
    }
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* go = GetGameObject();
    GameObject* found = go ? go->Find(path) : nullptr;
    return found ? found->GetTransform() : nullptr;
}

}  // namespace Engine
