/*
 * Checks the rotation helpers and the Transform hierarchy against values that can be worked out by
 * hand. The Rotation tests fix the turning direction, the order of the Euler axes and the
 * conversion back to angles. The TransformTest cases build on those conventions: they compose
 * parent and child placement, change parents, and check sibling order and lookup by path.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::GameObject;

// Compares each axis by itself, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotation, PositiveTurnsFollowTheLeftHandedConvention) {
    // About y: +z towards +x. About x: +y towards +z. About z: +x towards +y.
    ExpectNear(Engine::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(Engine::EulerToQuat({90, 0, 0}) * glm::vec3(0, 1, 0), {0, 0, 1});
    ExpectNear(Engine::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    // The other order would give a different answer: y first leaves +y alone, and x then takes it
    // to +z.
    const glm::quat q = Engine::EulerToQuat({90, 90, 0});
    // x first takes +y to +z, then y takes +z to +x.
    ExpectNear(q * glm::vec3(0, 1, 0), {1, 0, 0});
}

TEST(Rotation, EulerRoundTrips) {
    const glm::vec3 cases[] = {
        {10, 20, 30}, {350, 45, 5}, {30, 270, 180}, {0, 0, 0}, {80, 10, 300}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Engine::EulerToQuat(e);
        const glm::quat back = Engine::EulerToQuat(Engine::QuatToEuler(q));
        // Compares rotations, not angles, since different angles can describe one rotation. The
        // absolute value is needed because q and -q are the same rotation and their dot product is
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    // Angles come back without a negative sign: -30 + 360 = 330.
    ExpectNear(Engine::QuatToEuler(Engine::EulerToQuat({-30, 0, 0})), {330, 0, 0});
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUp) {
    const glm::quat q = Engine::LookRotation({1, 0, 0}, {0, 1, 0});
    ExpectNear(q * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(q * glm::vec3(0, 1, 0), {0, 1, 0});
    // Forward and up lie on one line here, so up cannot settle the roll; only the forward
    // direction is checked.
    const glm::quat down = Engine::LookRotation({0, -1, 0}, {0, 1, 0});  // degenerate up
    ExpectNear(down * glm::vec3(0, 0, 1), {0, -1, 0});
}

class TransformTest : public TestSupport::RuntimeFixture {};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    GameObject* parent = runtime.CreateObject("P");
    GameObject* child = runtime.CreateObject("C", parent);
    parent->GetTransform()->localPosition = {1, 0, 0};
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform()->localScale = {2, 2, 2};
    child->GetTransform()->localPosition = {0, 0, 1};
    // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the quarter turn makes
    // it (2, 0, 0), and the parent's position adds 1 to x.
    ExpectNear(child->GetTransform()->GetPosition(), {3, 0, 0});
    child->GetTransform()->SetPosition({1, 1, 0});
    // The way back: (1, 1, 0) less the parent's position is (0, 1, 0), the turn about y leaves it
    // alone, and the scale of 2 halves it.
    ExpectNear(child->GetTransform()->localPosition, {0, 0.5f, 0});
    ExpectNear(child->GetTransform()->Forward(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementWhenAsked) {
    GameObject* a = runtime.CreateObject("A");
    GameObject* b = runtime.CreateObject("B");
    a->GetTransform()->localPosition = {5, 0, 0};
    b->GetTransform()->localPosition = {1, 2, 3};
    // World placement is kept by default, so the local x becomes 1 - 5 = -4.
    b->GetTransform()->SetParent(a->GetTransform());
    ExpectNear(b->GetTransform()->GetPosition(), {1, 2, 3});
    ExpectNear(b->GetTransform()->localPosition, {-4, 2, 3});
    // With false the local values are kept instead, so the object jumps to where they put it
    // without a parent.
    b->GetTransform()->SetParent(nullptr, false);
    ExpectNear(b->GetTransform()->GetPosition(), {-4, 2, 3});
    EXPECT_EQ(scene->GetRootGameObjects().size(), 2u);
}

TEST_F(TransformTest, ChildrenKeepOrderAndCanBeFoundByPath) {
    GameObject* root = runtime.CreateObject("Root");
    GameObject* rig = runtime.CreateObject("Rig", root);
    runtime.CreateObject("Camera", rig);
    GameObject* light = runtime.CreateObject("Light", root);
    EXPECT_EQ(root->GetTransform()->GetChild(1)->GetGameObject(), light);
    // Moving Light to the front pushes Rig to index 1.
    light->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->GetChild(0)->GetGameObject(), light);
    EXPECT_EQ(light->GetTransform()->GetSiblingIndex(), 0);
    // The path starts below the object it is asked on, so "Root" is not part of it.
    EXPECT_NE(root->Find("Rig/Camera"), nullptr);
    EXPECT_EQ(root->Find("Rig/Nope"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderOwnChildIsRefused) {
    Engine::LogCapture log;
    GameObject* a = runtime.CreateObject("A");
    GameObject* b = runtime.CreateObject("B", a);
    // Accepting this would close a loop, and a walk up the parents would never reach a root.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be parented under its own child"));
}

}  // namespace
