/*
 * Builds the academy screen and its drawing scene in code and registers each builder under its
 * scene's name. Both builders follow one pattern: a root object with the screen's components, a
 * stage from GameplaySceneBuilder, and a Hud canvas whose buttons are bound to methods of those
 * components. They only create and connect objects. Content that depends on the level, such as the
 * cake copy and the level texts, is filled in later by UIAcademy and AcademyGameplay through the
 * references set here, so a reference left out means a part that stays blank or cannot be hidden.
 */
#include "game/academy/AcademyScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/academy/AcademyGameplay.h"
#include "game/academy/AcademyGameplayScene.h"
#include "game/academy/UIAcademy.h"
#include "game/data/Config.h"
#include "game/decoration/CameraController.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/navigation/SceneID.h"
#include "game/navigation/ScreenLayers.h"
#include "game/tools/PastryBag.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

using Engine::CreateGameObject;
using Engine::GameObject;
using W = ScreenWidgets;

// Anchors are shares of the parent, x from the left and y from the bottom. Offsets are therefore
// negative to move in from the top or right edge: {-190, -110} from TOP_RIGHT is 190 to the left
// and 110 down.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};

/// The interface over a scene's set; only its controls catch touches.
GameObject* Hud(GameObject* root) {
    GameObject* hud = CreateGameObject("Hud", root);
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>()->sortOrder = ScreenLayers::SCENES;
    return hud;
}

/// A pink ribbon with a big white title, the table's text of `titleKey`, at `y` from the top.
Engine::Text* Ribbon(GameObject* parent, const char* name, const char* titleKey, float y) {
    Engine::Image* band =
        W::Panel(parent, name, "Sprites/ribbon", TOP, {0, y}, {720, 190}, W::PINK);
    // The band is decoration; left as a target it could take touches meant for the drawing below
    // it.
    band->raycastTarget = false;
    // The title is returned, not the band, because the drawing scene keeps it and writes the won
    // level's number into it later.
    return W::Localize(W::ShadowLabel(band->GetGameObject(), "title", "", {560, 110}, 72, {0, 12}),
                       titleKey);
}

// ---------------------------------------------------------------------------------------------
// The academy screen

void BuildAcademy(Engine::Scene&) {
    GameObject* root = CreateGameObject(SceneNames::GetSceneName(SceneID::Academy));
    auto* academy = root->AddComponent<UIAcademy>();
    // The light's angles are fixed here, as this screen never turns the light to a face.
    const GameplaySceneBuilder::Stage set = GameplaySceneBuilder::BuildStage(root, {50, -30, 0});
    academy->camera = set.camera;
    academy->table = set.table;
    // The lesson is shown finished: no bag on this screen.
    set.pastryBagHolder->GetGameObject()->SetActive(false);
    // A holder of its own lets each lesson copy be destroyed and replaced without touching the
    // rest of the set. Its position is also the point the preview camera looks at.
    academy->stage = CreateGameObject("Lesson", root)->GetTransform();

    GameObject* hud = Hud(root);
    Ribbon(hud, "titleRibbon", "academy", -190);
    // Left empty here; UIAcademy::PlaceLesson writes the level number each time it places a level.
    academy->lessonText = W::Label(hud, "lesson", "", TOP, {0, -340}, {900, 80}, 46, W::COCOA);
    W::Localize(W::Label(hud, "hint", "", BOTTOM, {0, 560}, {960, 140}, 40, W::COCOA),
                "academy_intro");
    Engine::Button* practice =
        W::TextButton(hud, "practice", "practice", BOTTOM, {0, 390}, {560, 170}, W::MINT);
    OnClick(practice, academy, &UIAcademy::Practice);
    Engine::Button* start =
        W::TextButton(hud, "start", "back_to_game", BOTTOM, {0, 190}, {560, 150}, W::PINK);
    OnClick(start, academy, &UIAcademy::StartButton);
}

// ---------------------------------------------------------------------------------------------
// The drawing scene

void BuildAcademyGameplay(Engine::Scene&) {
    // One root: the scene manager adopts the screen controller's object and drops the rest.
    GameObject* root = CreateGameObject(SceneNames::GetSceneName(SceneID::AcademyGameplay));
    // Two components share the root: the screen controller answers the home and next controls,
    // while the academy controller runs the lesson and answers the complete control.
    auto* scene = root->AddComponent<AcademyGameplayScene>();
    auto* academy = root->AddComponent<AcademyGameplay>();
    // The controller must exist before the stage, which takes its light angles from it. Win turns
    // the light back to these same angles.
    const GameplaySceneBuilder::Stage set =
        GameplaySceneBuilder::BuildStage(root, academy->lightRotation);
    GameplaySceneBuilder::Wire(*academy, set);

    GameObject* hud = Hud(root);
    Engine::Button* home =
        W::IconButton(hud, "home", "Sprites/close", TOP_LEFT, {110, -110}, 140, W::LILAC);
    OnClick(home, scene, &AcademyGameplayScene::Home);
    Engine::Text* label =
        W::Label(hud, "LevelName", "", TOP_RIGHT, {-190, -110}, {300, 110}, 40, W::COCOA);
    label->alignment = Engine::TextAnchor::MiddleRight;
    // The read-out has two lines, the level number above the name, so they are set a little closer
    // together.
    label->lineSpacing = 0.9f;
    // The level and lesson codes are a developers' read-out, as in the game's own scene.
    label->GetGameObject()->SetActive(Config::TuningRequested());
    academy->levelName = label;
    academy->hint = W::Localize(W::Label(hud, "hint", "", TOP, {0, -250}, {900, 80}, 44, W::COCOA),
                                "trace_guide")
                        ->GetGameObject();

    Engine::Button* complete =
        W::TextButton(hud, "complete", "complete", BOTTOM, {0, 230}, {420, 160}, W::MINT);
    OnClick(complete, academy, &AcademyGameplay::CompleteDecoration);
    // The control is built visible. AcademyGameplay::Init hides it, the next control and the
    // banner through these references.
    academy->completeDecorationButton = complete->GetGameObject();

    // Above the complete control, so that a second tap on it cannot skip the win.
    Engine::Button* next =
        W::TextButton(hud, "next", "next_level", BOTTOM, {0, 470}, {560, 160}, W::PINK);
    OnClick(next, scene, &AcademyGameplayScene::Next);
    academy->nextButton = next;

    // An empty holder, so that showing or hiding one object covers both the ribbon and the line
    // under it. It is only 1 unit high at the top edge, so its children's offsets read as
    // distances from the top of the screen.
    GameObject* banner = W::Rect(hud, "winBanner", TOP, {0, 0}, {1080, 1})->GetGameObject();
    // The text has no number yet; Win localizes it again with the won level.
    academy->winMessage = Ribbon(banner, "ribbon", "level_n_won", -400);
    W::Localize(W::Label(banner, "counts", "", TOP, {0, -560}, {960, 80}, 40, W::COCOA),
                "academy_counts");
    academy->winBanner = banner;
}

}  // namespace

// Has to run before either scene is opened. The builders name their roots through the same
// SceneNames call, so the registered name and the root's name agree.
void RegisterAcademyScenes() {
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::Academy),
                                               BuildAcademy);
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::AcademyGameplay),
                                               BuildAcademyGameplay);
}

}  // namespace Orvo
