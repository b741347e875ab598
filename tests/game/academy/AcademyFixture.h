#pragma once

#include <glm/geometric.hpp>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/academy/AcademyGameplay.h"
#include "game/academy/DrawSurface.h"
#include "game/decoration/Path.h"
#include "game/navigation/SceneManager.h"
#include "game/tools/PastryBag.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {

/// One flat face with one straight path of `length` units along x, centred on the face.
inline nlohmann::json StraightLesson(float length) {
    nlohmann::json level = TwoFaceLevel();
    level["surfaces"].erase(1);
    const float half = length / 2;
    level["surfaces"][0]["paths"][0]["d"] =
        "M " + std::to_string(-half) + " 0 L " + std::to_string(half) + " 0";
    return level;
}

/// The real academy drawing scene, opened through the scene manager on a 1080 x 1920 screen
/// over a level the test writes; the finger is driven by hand.
class AcademyTest : public GameplayTest {
protected:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;
    /// Where the finger comes down: the middle of the play area, away from every control.
    static constexpr glm::vec2 FINGER{540, 1100};

    /// Opens the academy drawing scene over `level` at profile level `profileLevel`.
    void StartAcademy(const nlohmann::json& level, int profileLevel = 1) {
        WriteLevel("Lesson", level);
        WriteLevelList({"Lesson"});
        OpenAcademy(profileLevel, false);
        ASSERT_NE(Surface(), nullptr);
    }

    /// Opens the academy drawing scene over the level list in force.
    void OpenAcademy(int profileLevel, bool shippedAssets) {
        StartRuntime(profileLevel, shippedAssets);
        Engine::Screen::SetSize(WIDTH, HEIGHT);
        runtime->UI().SetScreenSize(WIDTH, HEIGHT);
        Orvo::SceneManager::Instance()->OpenScene(Orvo::SceneID::AcademyGameplay);
        StepUntil([] { return Academy() && Academy()->GetLevel(); }, 10);
        Step(60);  // the bag has flown to the first path's start
    }

    static Orvo::AcademyGameplay* Academy() { return Orvo::AcademyGameplay::Instance(); }
    static Orvo::DrawSurface* Surface() {
        return Academy() ? Academy()->CurrentSurface() : nullptr;
    }
    static glm::vec2 Cursor() { return Surface()->CursorPosition(); }
    static size_t StrokeSize() { return Surface()->StrokePoints().size(); }
    static bool CompleteShown() { return Academy()->completeDecorationButton->activeInHierarchy(); }

    void Press(glm::vec2 at) {
        if (fingerDown) {
            Lift();
        }
        fingerDown = true;
        finger = at;
        Engine::Input::PressFinger(0, at);
        Step();
    }
    /// Moves the finger by `delta` pixels, one frame.
    void Drag(glm::vec2 delta) {
        finger += delta;
        Engine::Input::MoveFinger(0, finger);
        Step();
    }
    void Lift() {
        fingerDown = false;
        Engine::Input::ReleaseFinger(0);
        Step();
    }
    /// Draws to the right, `pixels` a frame, until `ink` units of ink are used (or `frames`
    /// frames passed), taking a new grip near the screen's edge.
    void DrawUntilInk(float ink, float pixels = 27, int frames = 600) {
        Press(FINGER - glm::vec2(400, 0));
        for (int i = 0; i < frames && Surface()->InkUsed() < ink; ++i) {
            if (finger.x + pixels > WIDTH - 40) {
                Lift();
                Press(FINGER - glm::vec2(400, 0));
            }
            Drag({pixels, 0});
        }
    }
    /// A tap in the middle of an interface object.
    void Tap(Engine::GameObject* object) {
        glm::vec2 corners[4];
        object->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
        Press((corners[0] + corners[2]) * 0.5f);
        Lift();
    }

    glm::vec2 finger{0.0f};
    bool fingerDown = false;
};

}  // namespace GameplayTests
