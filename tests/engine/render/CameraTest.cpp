/*
 * Checks how a camera maps between world, viewport and screen points, and how its projection maps
 * depth. Viewport points run from 0 to 1 across the picture, screen points are in pixels, and in
 * both z is the distance in front of the camera. Results depend on the global Screen size, so the
 * fixture fixes it at 540 by 960 for each test. Cameras are created in the fixture's scene and
 * then adjusted through their fields.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/RenderScene.h"

using namespace Engine;

namespace {

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
    }
}

class CameraTest : public testing::Test {
protected:
    // The size is static state shared with other tests, so it is set before each test and put back
    // afterwards, even if the test itself changed it.
    void SetUp() override { Screen::SetSize(540, 960); }
    void TearDown() override { Screen::SetSize(540, 960); }

    // The target given to AddCamera is just a placeholder, because the rotation it leads to is
    // overwritten on the next line. Angles are in degrees.
    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler) {
        Camera* camera = scene.AddCamera(position, position + glm::vec3(0, 0, 1));
        camera->GetTransform()->localRotation = EulerToQuat(euler);
        return camera;
    }

    TestSupport::RenderScene scene;
};

}  // namespace

TEST_F(CameraTest, SpaceIsLeftHandedWithTheViewAlongPlusZ) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, 1e-5f, "ahead");
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 10}).x, 0.5f);  // +x is to the right
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 10}).y, 0.5f);  // +y is up
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -10}).z, 0);    // behind the camera

    // A camera turned 90° about y looks along +x.
    Camera* turned = MakeCamera({0, 0, 0}, {0, 90, 0});
    // The point lies 7 units along +x, which is now straight ahead: it lands in the centre with
    // distance 7.
    ExpectNear(turned->WorldToViewportPoint({7, 0, 0}), {0.5f, 0.5f, 7}, 1e-5f, "turned");
    ExpectNear(turned->ViewportToWorldPoint({0.5f, 0.5f, 3}), {3, 0, 0}, 1e-5f, "turned centre");
}

TEST_F(CameraTest, OrthographicViewSpansItsSizeAndTheScreenAspect) {
    Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // With no aspect set and no target texture, the aspect comes from the screen: 540 / 960 = 9 /
    // 16.
    EXPECT_NEAR(camera->GetAspect(), 9.0f / 16.0f, 1e-6f);
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 1, 10}), {0, 5, 0}, 1e-5f, "top edge");
    ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 10}), {5 * 9.0f / 16.0f, 0, 0}, 1e-5f,
               "right edge");
    // The top-right pixel is half the width, 5 * 9 / 16 = 2.8125, and half the height, 5, from the
    // axis. Distance 2 from a camera at z = -10 gives z = -8.
    ExpectNear(camera->ScreenToWorldPoint({540, 960, 2}), {2.8125f, 5, -8}, 1e-4f,
               "top-right pixel");

    camera->SetAspect(2);
    EXPECT_EQ(camera->GetAspect(), 2);
    // The explicit aspect has to go first. Then the 2 checked below can only come from the
    // texture, 1024 / 512, since the screen would give 9 / 16.
    camera->ResetAspect();
    camera->targetTexture = std::make_shared<RenderTexture>(1024, 512, 16, TextureFormat::Depth);
    EXPECT_EQ(camera->GetAspect(), 2);
    EXPECT_EQ(camera->GetPixelWidth(), 1024);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        glm::vec3 position, euler;
        glm::vec4 rect;
    };
    const Case cases[] = {
        {"perspective", false, {0, 2, -10}, {15, 0, 0}, {0, 0, 1, 1}},
        {"perspective turned", false, {3, 1, 4}, {10, 200, 5}, {0, 0, 1, 1}},
        {"perspective in a corner", false, {0, 0, 0}, {0, 45, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
        {"orthographic", true, {1, 5, -3}, {30, -20, 0}, {0, 0, 1, 1}},
    };
    const glm::vec3 pixels[] = {{0, 0, 1}, {270, 480, 12}, {539, 17, 0.5f}, {100, 900, 300}};
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.position, c.euler);
        camera->orthographic = c.orthographic;
        camera->rect = c.rect;
        for (const glm::vec3& p : pixels) {
            const glm::vec3 world = camera->ScreenToWorldPoint(p);
            // The tolerance grows with distance: 0.002 up to z = 1, but 0.6 at z = 300, where
            // float rounding in world space weighs more.
            ExpectNear(camera->WorldToScreenPoint(world), p, 2e-3f * std::max(1.0f, p.z), c.name);
        }
        // The distance handed in is the distance in front of the camera.
        const glm::vec3 far = camera->ScreenToWorldPoint({10, 10, 25});
        // The distance is measured along the view direction, not in a straight line to the point.
        // For a pixel near the corner of a perspective view the straight line would be longer than
        // 25.
        EXPECT_NEAR(glm::dot(far - c.position, camera->GetTransform()->Forward()), 25, 1e-3f)
            << c.name;
    }
}

TEST_F(CameraTest, ProjectionTakesTheViewVolumeToClipSpace) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->nearClipPlane = 1;
    camera->farClipPlane = 100;
    // Matrices apply from right to left: first world to camera, then camera to clip space.
    const glm::mat4 viewProjection =
        camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix();
    const auto ndcDepth = [&](float z) {
        const glm::vec4 c = viewProjection * glm::vec4(0, 0, z, 1);
        // Dividing by w turns clip depth into normalized depth, which runs from -1 at the near
        // plane to 1 at the far plane.
        return c.z / c.w;
    };
    EXPECT_NEAR(ndcDepth(1), -1, 1e-5f);
    EXPECT_NEAR(ndcDepth(100), 1, 1e-4f);
    // Depth must keep growing with distance, though not evenly: in a perspective view with these
    // planes z = 10 already gives about 0.82 and z = 50 about 0.98.
    EXPECT_LT(ndcDepth(10), ndcDepth(50));
}
