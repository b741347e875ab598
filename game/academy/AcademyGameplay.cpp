/*
 * Runs one drawing lesson, from the loading overlay to the win. Start places a copy of the current
 * level and collects its draw surfaces; Update then feeds frames to the current surface and moves
 * on once that one reports itself finished. The running state is currentSurface: while it is null,
 * Update does nothing, which covers a missing level, a level without surfaces and the time after
 * the win. Win raises the profile's level number, so going on to the next lesson needs no more
 * than a scene reload.
 */
#include "game/academy/AcademyGameplay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/academy/DrawSurface.h"
#include "game/academy/Lesson.h"
#include "game/data/Profile.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/Level.h"
#include "game/decoration/Path.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/tools/PastryBag.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

/// Seconds of the camera's move to a face, and back to the whole cake at the end.
constexpr float FACE_MOVE_SECONDS = 1.0f;
constexpr float CAKE_MOVE_SECONDS = 2.0f;

}  // namespace

void AcademyGameplay::VisitFields(Engine::FieldVisitor& v) {
    VisitSetFields(v);
    v.Field("completeDecorationButton", completeDecorationButton);
    v.Field("nextButton", nextButton);
    v.Field("hint", hint);
    v.Field("winBanner", winBanner);
    v.Field("winMessage", winMessage);
}

void AcademyGameplay::Awake() {
    // The touch flag lives outside this object, so a finger left down in an earlier scene would
    // otherwise still count here.
    Path::Input().touched = false;
    *instance = this;
}

void AcademyGameplay::Start() {
    Init();
}

void AcademyGameplay::OnDestroy() {
    // During a reload the new controller may already have registered itself; only the one still
    // registered may clear the entry.
    if (instance->Get() == this) {
        instance->Reset();
    }
}

void AcademyGameplay::Init() {
    ScreenWidgets::SetShown(nextButton.Get(), false);
    ScreenWidgets::SetShown(winBanner.Get(), false);
    HideCompleteButton();
    SceneManager* screens = SceneManager::Instance();
    screens->HideSplash();
    screens->HideLoading();
    Profile* profile = Profile::Instance();
    WornSkin::PutOn(profile->CharacterSkinName(), GetPastryBag());

    // The overlays are already gone here, so a missing level leaves an empty scene on show, not an
    // endless loading screen.
    Orvo::Level* copy = Lesson::Place(GetGameObject(), table.Get(), camera.Get());
    level = copy;
    if (!copy) {
        return;
    }
    if (Engine::Text* label = levelName.Get()) {
        label->SetText(fmt::format("{}\n{}", profile->Level(), copy->GetGameObject()->GetName()));
    }

    std::vector<DrawSurface*> found;
    copy->GetGameObject()->GetComponentsInChildren(found);
    surfaces.assign(found.begin(), found.end());
    // Every surface is set up before the first begins, so the paths and obstacles of later faces
    // are already off while an earlier face is drawn.
    for (DrawSurface* surface : found) {
        surface->Init();
    }
    iSurface = 0;
    if (!surfaces.empty()) {
        BeginSurface();
    }
}

// Needs iSurface to be a valid index; Init and Update check that before they call.
void AcademyGameplay::BeginSurface() {
    currentSurface = surfaces[static_cast<size_t>(iSurface)];
    DrawSurface* surface = currentSurface.Get();
    if (!surface) {
        return;
    }
    surface->Begin();
    // A surface without a CakeSurface beside it is still drawn, with the view left where it was.
    if (const CakeSurface* face = surface->GetComponent<CakeSurface>()) {
        Level::MoveView(GetCameraController(), GetLight(), face->CameraPosition(), {0, 0, 0},
                        face->LightRotation(), FACE_MOVE_SECONDS);
    }
}

void AcademyGameplay::Update() {
    DrawSurface* surface = currentSurface.Get();
    if (!surface) {
        return;
    }
    if (!surface->Finished()) {
        surface->DoFrame();
        return;
    }
    // With three surfaces the index goes 0, 1, 2; after the third it becomes 3, which is the
    // list's size, and the lesson is won. A surface without paths is finished at once and is
    // passed over in one frame.
    ++iSurface;
    if (iSurface >= static_cast<int>(surfaces.size())) {
        // Cleared first, so that later frames return early and Win runs once.
        currentSurface.Reset();
        Win();
    } else {
        BeginSurface();
    }
}

void AcademyGameplay::Win() {
    won = true;
    if (Orvo::PastryBag* bag = GetPastryBag()) {
        bag->Finish(GetTransform());
    }
    ShowWinFx();
    Profile* profile = Profile::Instance();
    // Taken before the raise, because the banner names the level just won while the box check uses
    // the new number. Winning level 4 stores 5, asks BoxDue(5) and shows 4.
    const int wonLevel = profile->Level();
    profile->SetLevel(wonLevel + 1);
    if (Gameplay::BoxDue(wonLevel + 1)) {
        const std::string box = Gameplay::NextBoxName();
        // An empty name means there is no box to give; boxWon then stays false and the next
        // control reloads the lesson scene.
        if (!box.empty()) {
            profile->UnlockBox(box);
            boxWon = true;
        }
    }
    ScreenWidgets::SetShown(nextButton.Get(), true);
    if (Engine::Text* message = winMessage.Get()) {
        ScreenWidgets::Localize(message, "level_n_won", std::to_string(wonLevel));
    }
    ScreenWidgets::SetShown(winBanner.Get(), true);
    ScreenWidgets::SetShown(hint.Get(), false);
    HideCompleteButton();
    // The whole cake comes into view, as at the end of a level in the game.
    const Cake* cake = level ? level->GetGameObject()->GetComponentInChildren<Cake>(true) : nullptr;
    // Without a cake the win still stands; the view just stays on the last face.
    if (cake) {
        Level::MoveView(GetCameraController(), GetLight(), cake->CameraPosition(),
                        level->GetTransform()->GetPosition(), lightRotation, CAKE_MOVE_SECONDS);
    }
}

void AcademyGameplay::ShowWinFx() {
    Gameplay::PlayWinFx(GetPastryBag(), winFx.Get());
}

void AcademyGameplay::Restart() {
    // The level number decides what is loaded: the same level before the win, the following one
    // after it.
    SceneManager::Instance()->ReloadScene(SceneID::AcademyGameplay);
}

void AcademyGameplay::CompleteDecoration() {
    // Before the lesson begins and after the win there is no current surface, and a tap does
    // nothing.
    if (DrawSurface* surface = currentSurface.Get()) {
        surface->CompleteDraw();
    }
}

void AcademyGameplay::ShowCompleteButton() {
    ScreenWidgets::SetShown(completeDecorationButton.Get(), true);
}

void AcademyGameplay::HideCompleteButton() {
    ScreenWidgets::SetShown(completeDecorationButton.Get(), false);
}

DrawSurface* AcademyGameplay::CurrentSurface() const {
    return currentSurface.Get();
}

}  // namespace Orvo
