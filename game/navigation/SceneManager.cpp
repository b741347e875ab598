/*
 * Runs requests to open, close, reload and preload screens strictly one after another. The public
 * calls only append to `actions`; Update moves the front entry into `action`, and StartAction
 * carries it out. Opening goes through LoadScreen and Loaded, then waits for the screen to report
 * its animation, and that report leads to Finish, which lets the next request start. `scenes` maps
 * resource names to loaded controllers, including inactive ones in the pool, while `visibleScenes`
 * and `visiblePopups` keep the stacking order with the topmost last.
 */
#include "game/navigation/SceneManager.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/navigation/LoadingShield.h"
#include "game/navigation/Popup.h"
#include "game/navigation/SceneShield.h"
#include "game/navigation/ScreenLayers.h"
#include "game/navigation/ToastOverlay.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

#ifdef FROSTING_DEBUG_CHECKS
// The enum value is the index, so the names must stand in the order of ActionType.
const char* ActionName(SceneManager::ActionType type) {
    static constexpr const char* names[] = {"OpenScene",    "CloseScene",  "CloseScenes",
                                            "PreloadScene", "ReloadScene", "ReloadScenes",
                                            "OpenPopup",    "ClosePopup",  "ClosePopups"};
    return names[static_cast<int>(type)];
}
#endif

// Empty references go along with `screen`, so passing nullptr merely prunes the list. Callers do
// that before they use back().
template <class T>
void EraseRef(std::vector<Engine::Ref<T>>& list, const SceneBase* screen) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [screen](const Engine::Ref<T>& r) { return !r || r.Get() == screen; }),
        list.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Creation

bool& SceneManager::AwakeOnce() {
    static Engine::Global<bool> awake;
    return *awake;
}

bool SceneManager::Initialized() {
    return AwakeOnce();
}

void SceneManager::Awake() {
    AwakeOnce() = true;
    visibleScenes.reserve(4);
    visiblePopups.reserve(4);
    Engine::SceneRuntime& runtime = Engine::SceneRuntime::Current();
    poolNode = runtime.CreateObject("pool", GetGameObject());
    sceneNode = runtime.CreateObject("scenes", GetGameObject());
    popupNode = runtime.CreateObject("popups", GetGameObject());
    CreateShields();

    // Screens whose resources were loaded before the manager existed.
    std::vector<Engine::Scene*> loaded;
    // Gathered into a separate list first, so that nothing is unloaded while the runtime's own
    // list is being walked. The manager's own scene is left out.
    for (const auto& s : runtime.GetLoadedScenes()) {
        if (s.get() != GetGameObject()->GetScene() && FindController(*s)) {
            loaded.push_back(s.get());
        }
    }
    for (Engine::Scene* resource : loaded) {
        SceneBase* controller = FindController(*resource);
        controller->id = GetSceneID(resource->GetName());
        controller->GetGameObject()->SetName(resource->GetName());
        scenes[resource->GetName()] = controller;
        // Adopted screens are listed as visible straight away, without Init or AnimateIn. A
        // controller that is not a Scene is taken for a Popup, so it has to derive from one of the
        // two.
        if (auto* scene = dynamic_cast<Scene*>(controller)) {
            visibleScenes.emplace_back(scene);
            Place(controller, sceneNode.Get());
        } else {
            visiblePopups.emplace_back(static_cast<Popup*>(controller));
            Place(controller, popupNode.Get());
        }
        // Unloading comes last, after the controller has been moved under one of the manager's
        // nodes.
        runtime.UnloadSceneAsync(resource);
    }
}

// Drawing order among the manager's children: scenes, popup shield, popups, loading overlay,
// splash, toasts. Each sits on its own canvas whose sort order keeps that order on screen.
void SceneManager::CreateShields() {
    Engine::GameObject* self = GetGameObject();
    popupShield = SceneShield::Create<SceneShield>(self, "popupShield", ScreenLayers::POPUP_SHIELD);
    // Needs the nodes that Awake creates first. With pool at 0, scenes at 1 and popups at 2, the
    // shield goes to index 2 and the popups move to 3.
    popupShield->GetTransform()->SetSiblingIndex(sceneNode->GetTransform()->GetSiblingIndex() + 1);
    loadingShield =
        SceneShield::Create<LoadingShield>(self, "loadingShield", ScreenLayers::LOADING);

    Engine::GameObject* splash = Engine::SceneRuntime::Current().CreateObject("splash", self);
    splash->AddComponent<Engine::RectTransform>();
    splash->AddComponent<Engine::Canvas>()->sortOrder = ScreenLayers::SPLASH;
    Engine::RectTransform* picture = Engine::RectTransform::CreateChild(splash, "image");
    picture->Stretch();
    auto* image = picture->GetGameObject()->AddComponent<Engine::Image>();
    ScreenWidgets::SetSprite(image, "Sprites/splash");
    image->raycastTarget = false;
    // This keeps the picture, not the canvas object above it. HideSplash and FadeSplash therefore
    // go to its parent when they check or switch off the whole splash.
    loadingScreen = picture->GetGameObject();
    toasts = ToastOverlay::Create(self);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Shields and splash

void SceneManager::HideSplash() {
    Engine::GameObject* splash = loadingScreen.Get();
    if (!splash) {
        return;
    }
    Engine::Transform* parent = splash->GetTransform()->GetParent();
    // The end of the fade switches the parent off, so a later call stops here.
    if (!parent || !parent->GetGameObject()->activeSelf()) {
        return;
    }
    Engine::RoutineScheduler::Current().Start(this, FadeSplash());
}

Engine::Routine SceneManager::FadeSplash() {
    // The first frames of the first screen are the slowest of the run: the graphics driver
    // prepares for each new way of drawing and takes the screen's pictures. The splash stays
    // whole over them, so that the fade plays smoothly afterwards.
    for (int frame = 0; frame < SPLASH_HELD_FRAMES; ++frame) {
        co_await Engine::WaitFrame();
    }
    // Looked up again after the wait, since the splash may have been destroyed during the held
    // frames.
    Engine::GameObject* splash = loadingScreen.Get();
    Engine::Transform* parent = splash ? splash->GetTransform()->GetParent() : nullptr;
    if (!parent) {
        co_return;
    }
    // The tween outlives this routine, so its callbacks hold references and test them instead of
    // relying on raw pointers.
    Engine::Ref<Engine::Image> image = splash->GetComponent<Engine::Image>();
    Engine::Ref<Engine::GameObject> holder = parent->GetGameObject();
    Engine::Tweens::To([image] { return image ? image->color.a : 0.0f; },
                       [image](float a) {
                           if (image) {
                               image->color.a = a;
                           }
                       },
                       0.0f, SPLASH_FADE_SECONDS)
        .SetTarget(splash)
        .OnComplete([holder] {
            if (holder) {
                holder->SetActive(false);
            }
        });
}

// Turns false as soon as the fade has lowered the alpha, at 0.99 for example, and not only once
// the splash is gone. A missing picture or image also gives false.
bool SceneManager::SplashShownWhole() const {
    const Engine::GameObject* splash = loadingScreen.Get();
    if (!splash || !splash->activeInHierarchy()) {
        return false;
    }
    const Engine::Image* image = splash->GetComponent<Engine::Image>();
    return image && image->color.a >= 1.0f;
}

// Takes effect at once, without passing through the request queue, so the overlay can appear while
// another request is still running.
void SceneManager::ShowLoading(bool loadingAnimationEnabled, float opacity,
                               std::function<void()> onComplete) {
    loadingShield->Show(loadingAnimationEnabled, opacity, std::move(onComplete));
}

void SceneManager::HideLoading() {
    loadingShield->Hide();
}

void SceneManager::ShowPopupShield() {
    popupShield->Show();
}

void SceneManager::HidePopupShield() {
    popupShield->Hide();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Requests

void SceneManager::Queue(Action a) {
    // Nothing starts here. A request made while another is running, even from inside a screen's
    // Init, waits behind those already queued.
    actions.push_back(std::move(a));
}

void SceneManager::OpenScene(SceneID sceneId, std::any data, SceneOpenType openType) {
    Engine::Log::Info("SceneManager: open {}", SceneNames::GetSceneName(sceneId));
    // The trailing 0 is the sibling index. It matters only to a reload, where StartReloadScene
    // fills it in.
    Queue({ActionType::OpenScene, sceneId, openType, std::move(data), 0});
}
void SceneManager::PreloadScene(SceneID sceneId) {
    Queue({ActionType::PreloadScene, sceneId, {}, {}, 0});
}
void SceneManager::CloseScene() {
    // END names no particular scene; StartCloseScene then closes the last one in `visibleScenes`.
    Queue({ActionType::CloseScene, SceneID::END, {}, {}, 0});
}
void SceneManager::CloseScene(SceneID sceneId) {
    Queue({ActionType::CloseScene, sceneId, {}, {}, 0});
}
void SceneManager::CloseScenes() {
    Queue({ActionType::CloseScenes, SceneID::END, {}, {}, 0});
}
void SceneManager::ReloadScene(SceneID sceneId, std::any data) {
    Queue({ActionType::ReloadScene, sceneId, {}, std::move(data), 0});
}
void SceneManager::ReloadScenes() {
    Queue({ActionType::ReloadScenes, SceneID::END, {}, {}, 0});
}
void SceneManager::OpenPopup(SceneID sceneId, std::any data) {
    Queue({ActionType::OpenPopup, sceneId, {}, std::move(data), 0});
}
void SceneManager::ClosePopup() {
    Queue({ActionType::ClosePopup, SceneID::END, {}, {}, 0});
}
void SceneManager::ClosePopups() {
    Queue({ActionType::ClosePopups, SceneID::END, {}, {}, 0});
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Per-frame step

void SceneManager::Update() {
    // The key is handled before the queue is looked at, so it gets through while a request is
    // running. An installed handler takes it over entirely, and the topmost screen then hears
    // nothing.
    if (Engine::Input::GetKeyDown(Engine::Key::Back)) {
        if (backKeyHandler) {
            backKeyHandler();
        } else if (SceneBase* top = Topmost()) {
            top->OnBackButtonPressed();
        }
    }
    // An unfinished request blocks the queue: a second open waits until the first screen has
    // reported its animation.
    if (action) {
        WatchRequest();
        return;
    }
    if (actions.empty()) {
        return;
    }
    // The request leaves the queue and is time-stamped before it starts, because StartAction may
    // finish it or queue further requests within the same call.
    action = std::move(actions.front());
    actions.pop_front();
    actionStartedAt = Engine::Time::realtimeSinceStartup();
    watchdogReported = false;
    StartAction();
}

void SceneManager::WatchRequest() {
#ifdef FROSTING_DEBUG_CHECKS
    // The manager has no time-out by design; a screen that never reports its animation is a
    // bug that checked builds name.
    if (!watchdogReported &&
        Engine::Time::realtimeSinceStartup() - actionStartedAt > REQUEST_WATCHDOG_SECONDS) {
        // Set before the assertion, so a stuck request is reported once and not in every frame.
        // Update clears it for the next request.
        watchdogReported = true;
        Engine::Log::Error(
            "SceneManager: {} of '{}' has waited more than {} s for its screen to report",
            ActionName(action->type), SceneNames::GetSceneName(action->sceneId),
            REQUEST_WATCHDOG_SECONDS);
        Engine::AssertionFailed("scene manager request never finished");
    }
#endif
}

// Any popup ranks above every scene, and within each list the latest entry comes first. Empty
// references are skipped, and nullptr means that nothing is visible.
SceneBase* SceneManager::Topmost() const {
    for (auto it = visiblePopups.rbegin(); it != visiblePopups.rend(); ++it) {
        if (*it) {
            return it->Get();
        }
    }
    for (auto it = visibleScenes.rbegin(); it != visibleScenes.rend(); ++it) {
        if (*it) {
            return it->Get();
        }
    }
    return nullptr;
}

// Only frees the slot; the next request is started by Update. The action's data goes with it, so
// whatever is needed afterwards must be copied out beforehand.
void SceneManager::Finish() {
    action.reset();
}

void SceneManager::FailOpen() {
    // Type and identifier are read before Finish clears the action. A failed preload or popup just
    // ends. If Shop fails while Gameplay is active and Home is not, Home is queued; if Gameplay is
    // not active, only Gameplay is. A failing Home or Gameplay queues nothing, which keeps a
    // missing one from being requested over and over.
    const bool opening = action && action->type == ActionType::OpenScene;
    const SceneID failed = opening ? action->sceneId : SceneID::END;
    Finish();
    // The screen that asked for it may have closed itself and the level already: rather than
    // leave the player on an empty screen, come back to the home screen over the level.
    if (!opening || failed == SceneID::Home || failed == SceneID::Gameplay) {
        return;  // nothing to come back to
    }
    if (!IsShown(SceneID::Gameplay)) {
        OpenScene(SceneID::Gameplay);  // its start opens the home screen over it
    } else if (!IsShown(SceneID::Home)) {
        OpenScene(SceneID::Home);
    }
}

// Being loaded is not enough: a pooled screen is still found in `scenes`, but its object is
// inactive.
bool SceneManager::IsShown(SceneID sceneId) const {
    const SceneBase* screen = GetLoadedScene(sceneId);
    return screen && screen->GetGameObject()->activeSelf();
}

void SceneManager::StartAction() {
    switch (action->type) {
        case ActionType::OpenScene:
        case ActionType::PreloadScene:
            LoadScreen(action->sceneId);
            break;
        case ActionType::CloseScene:
            StartCloseScene(action->sceneId);
            break;
        case ActionType::CloseScenes:
            // No out-animations are played here, so there is no report to wait for and the request
            // ends in the same call.
            ConsumeAllVisibleScenes();
            Finish();
            break;
        case ActionType::ReloadScene:
            StartReloadScene();
            break;
        case ActionType::ReloadScenes: {
            // Copied because ConsumeAllVisibleScenes empties the list. The scenes are queued from
            // bottom to top, which restores their stacking, and as Additive, since a Single open
            // would close the ones reopened before it. They come back with empty data.
            std::vector<Engine::Ref<Scene>> visible = visibleScenes;
            for (const auto& scene : visible) {
                if (scene) {
                    Queue({ActionType::OpenScene, scene->id, SceneOpenType::Additive, {}, 0});
                }
            }
            ConsumeAllVisibleScenes();
            Finish();
            break;
        }
        case ActionType::OpenPopup:
            StartOpenPopup();
            break;
        // Both start by animating the top popup out; they part ways in OnSceneAnimatedOut.
        case ActionType::ClosePopup:
        case ActionType::ClosePopups:
            StartClosePopup();
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Loading and adoption

void SceneManager::LoadScreen(SceneID sceneId) {
    // There are three ways on. A screen not yet loaded is fetched and continues in
    // OnResourceLoaded, an inactive one is switched on and goes straight to Loaded, and an active
    // one ends the request. Identifiers outside 1 to 13, such as GameManager (0), are looked up as
    // "InvalidScene".
    const std::string name = SceneNames::GetSceneName(sceneId);
    auto it = scenes.find(name);
    // An entry whose reference has become empty counts as not loaded, so the resource is fetched
    // again.
    if (it == scenes.end() || !it->second) {
        if (!Engine::SceneRuntime::HasSceneResource(name)) {
            Engine::Log::Error("SceneManager: {}: no scene resource", name);
            FailOpen();
            return;
        }
        Engine::Ref<SceneManager> self(this);
        auto op =
            Engine::SceneRuntime::Current().LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
        // The manager may be gone when the load completes, hence the tested reference in place of
        // `this`.
        op->completed = [self](Engine::Scene* resource) {
            if (self && resource) {
                self->OnResourceLoaded(resource);
            }
        };
        return;
    }
    SceneBase* screen = it->second.Get();
    if (screen->GetGameObject()->activeSelf()) {
        Finish();  // already open: Init is not called again
        return;
    }
    // Switched on before Loaded, so that Init and AnimateIn run on an active object. For a
    // preload, Loaded switches it off again.
    screen->GetGameObject()->SetActive(true);
    Loaded(screen);
}

// Roots are tried in order, each one's own component before its descendants, and the first hit
// wins. A resource should therefore hold a single screen controller.
SceneBase* SceneManager::FindController(const Engine::Scene& resource) {
    for (const auto& root : resource.GetRootGameObjects()) {
        if (auto* c = root->GetComponent<SceneBase>()) {
            return c;
        }
        if (auto* c = root->GetComponentInChildren<SceneBase>(true)) {
            return c;
        }
    }
    return nullptr;
}

void SceneManager::OnResourceLoaded(Engine::Scene* resource) {
    SceneBase* controller = FindController(*resource);
    if (!controller) {
        Engine::Log::Warning("SceneManager: scene resource '{}' has no screen controller",
                             resource->GetName());
        Engine::SceneRuntime::Current().UnloadSceneAsync(resource);
        FailOpen();
        return;
    }
    controller->GetGameObject()->SetName(resource->GetName());
    scenes[resource->GetName()] = controller;
    // With no request running, the screen is only recorded in `scenes`.
    if (action) {
        Loaded(controller);
    }
    // Must follow Loaded, which moves the controller out of the resource and under one of the
    // manager's nodes.
    Engine::SceneRuntime::Current().UnloadSceneAsync(resource);
}

void SceneManager::Place(SceneBase* screen, Engine::GameObject* node) {
    screen->GetTransform()->SetParent(node->GetTransform(), false);
}

void SceneManager::Loaded(SceneBase* screen) {
    // Requires a running action. The identifier is set here because SceneBase does not visit it as
    // a field, and it has to be in place before Init runs.
    screen->id = action->sceneId;
    switch (action->type) {
        case ActionType::OpenScene: {
            if (action->openType == SceneOpenType::Single) {
                // The old scenes leave without an out-animation, and before the new one is listed,
                // so that it is not swept away with them.
                ConsumeAllVisibleScenes();
            }
            Place(screen, sceneNode.Get());
            visibleScenes.emplace_back(static_cast<Scene*>(screen));
            // Init must come before AnimateIn: the default animation ends at once, and its report
            // clears `action` together with this data. For the same reason the scene is listed as
            // visible beforehand.
            screen->Init(action->data);
            screen->AnimateIn();
            break;
        }
        case ActionType::PreloadScene:
            // Neither Init nor AnimateIn runs for a preload. A later OpenScene finds the inactive
            // screen in `scenes` and does both then, without loading again.
            Place(screen, poolNode.Get());
            screen->GetGameObject()->SetActive(false);
            Finish();
            break;
        case ActionType::ReloadScene: {
            Place(screen, sceneNode.Get());
            screen->GetTransform()->SetSiblingIndex(action->index);
            // Puts the new copy at the old one's place in the list, as Topmost goes by that order.
            // The index is clamped to the list: with two scenes left, 1 inserts between them, 5
            // becomes 2 and appends, and a negative one becomes 0.
            const size_t at =
                std::min(static_cast<size_t>(std::max(action->index, 0)), visibleScenes.size());
            visibleScenes.insert(visibleScenes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<Scene*>(screen));
            screen->Init(action->data);
            screen->AnimateIn();
            break;
        }
        case ActionType::OpenPopup:
            Place(screen, popupNode.Get());
            visiblePopups.emplace_back(static_cast<Popup*>(screen));
            screen->Init(action->data);
            screen->AnimateIn();
            break;
        default:
            Finish();
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Closing and reloading

void SceneManager::StartCloseScene(SceneID sceneId) {
    if (sceneId == SceneID::END) {
        // Pruning first makes sure that back() below is a live scene.
        EraseRef(visibleScenes, nullptr);
        if (visibleScenes.empty()) {
            Finish();
            return;
        }
        Scene* top = visibleScenes.back().Get();
        // Taken off the list before the animation starts, because a screen that reports at once is
        // pooled or destroyed inside AnimateOut.
        visibleScenes.pop_back();
        top->AnimateOut();
        return;
    }
    // The cast gives null for a popup as well as for a screen that is not loaded; either way the
    // request ends without touching anything.
    auto* scene = dynamic_cast<Scene*>(GetLoadedScene(sceneId));
    if (!scene) {
        Finish();
        return;
    }
    EraseRef(visibleScenes, scene);
    scene->AnimateOut();
}

void SceneManager::StartReloadScene() {
    SceneBase* screen = GetLoadedScene(action->sceneId);
    // A pooled screen is loaded but inactive, so reloading it does nothing.
    if (!screen || !screen->GetGameObject()->activeInHierarchy()) {
        Finish();
        return;
    }
    // A screen that is kept after closing is reloaded in place: Init runs again with the new data,
    // with no animation and no new copy.
    if (screen->aliveAfterClose) {
        screen->Init(action->data);
        Finish();
        return;
    }
    // Remembered for Loaded, which puts the fresh copy back at the same depth among its siblings.
    action->index = screen->GetTransform()->GetSiblingIndex();
    EraseRef(visibleScenes, screen);
    // Without this, LoadScreen could still find the old screen, take it for open and end the
    // request.
    scenes.erase(SceneNames::GetSceneName(action->sceneId));
    Engine::Destroy(screen->GetGameObject());
    LoadScreen(action->sceneId);
}

void SceneManager::ConsumeAllVisibleScenes() {
    std::vector<Engine::Ref<Scene>> visible;
    // Emptying the member first means it never lists a scene that has already been pooled or
    // destroyed.
    visible.swap(visibleScenes);
    for (const auto& scene : visible) {
        if (scene) {
            ConsumeScene(scene.Get());
        }
    }
}

void SceneManager::ConsumeScene(SceneBase* scene) {
    if (!scene) {
        return;
    }
    // A pooled screen keeps its entry in `scenes`, so the next open skips the load. A destroyed
    // one loses its entry below, and the next open fetches the resource afresh.
    if (scene->aliveAfterClose) {
        scene->GetGameObject()->SetActive(false);
        Place(scene, poolNode.Get());
        return;
    }
    for (auto it = scenes.begin(); it != scenes.end(); ++it) {
        if (it->second.Get() == scene) {
            scenes.erase(it);
            break;
        }
    }
    Engine::Destroy(scene->GetGameObject());
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Popups

void SceneManager::StartOpenPopup() {
    SceneBase* existing = GetLoadedScene(action->sceneId);
    if (existing && existing->GetGameObject()->activeSelf()) {
        Finish();  // no second copy
        return;
    }
    EraseRef(visiblePopups, nullptr);
    // The first popup brings up the shield and loads at once. With others open, the top one
    // animates out first, and OnSceneAnimatedOut carries on with the load. It stays in
    // `visiblePopups`, so that closing the new popup can bring it back.
    if (visiblePopups.empty()) {
        ShowPopupShield();
        LoadScreen(action->sceneId);
        return;
    }
    visiblePopups.back()->AnimateOut();  // covered, not closed
}

void SceneManager::StartClosePopup() {
    EraseRef(visiblePopups, nullptr);
    if (visiblePopups.empty()) {
        Finish();
        return;
    }
    Popup* top = visiblePopups.back().Get();
    visiblePopups.pop_back();
    // Read before AnimateOut, which may report within the call and change the list. With two
    // popups open it is false, and the shield stays up for the one beneath.
    const bool last = visiblePopups.empty();
    top->AnimateOut();
    if (last) {
        HidePopupShield();  // it fades while the popup animates out
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Animation reports

void SceneManager::OnSceneAnimatedIn(SceneBase*) {
    // Whichever screen reports, the running request ends. That is why each animation must report
    // only once: a second report could end the next request early.
    if (action) {
        Finish();
    }
}

void SceneManager::OnSceneAnimatedOut(SceneBase* scene) {
    // A report that belongs to no request is ignored.
    if (!action) {
        return;
    }
    switch (action->type) {
        case ActionType::CloseScene:
            ConsumeScene(scene);
            Finish();
            break;
        case ActionType::OpenPopup:
            // The covered popup is only switched off, not pooled or destroyed, and the request now
            // goes on to load the new one.
            scene->GetGameObject()->SetActive(false);
            LoadScreen(action->sceneId);
            break;
        case ActionType::ClosePopup:
            ConsumeScene(scene);
            EraseRef(visiblePopups, nullptr);
            if (!visiblePopups.empty()) {
                Popup* top = visiblePopups.back().Get();
                // The popup underneath returns without a new Init, so it keeps its state. The
                // request stays open until its in-animation reports through OnSceneAnimatedIn.
                top->GetGameObject()->SetActive(true);
                top->AnimateIn();
            } else {
                Finish();
            }
            break;
        case ActionType::ClosePopups: {
            ConsumeScene(scene);
            // Only the top popup was animated; the others are already inactive beneath it and are
            // pooled or destroyed without a report.
            std::vector<Engine::Ref<Popup>> rest;
            rest.swap(visiblePopups);
            for (const auto& popup : rest) {
                if (popup) {
                    ConsumeScene(popup.Get());
                }
            }
            HidePopupShield();
            Finish();
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Lookups

SceneBase* SceneManager::GetLoadedScene(SceneID sceneId) const {
    // Finds pooled screens as well as visible ones, so callers that care must check whether the
    // object is active.
    auto it = scenes.find(SceneNames::GetSceneName(sceneId));
    return it == scenes.end() ? nullptr : it->second.Get();
}

SceneID SceneManager::GetSceneID(std::string_view name) {
    // The match is exact, letter for letter: "Home" gives 2, "home" gives END. Unlike
    // GetSceneName, it accepts index 0 too. The bound must follow the array, whose last index is
    // 13.
    for (int v = 0; v <= 13; ++v) {
        if (name == SceneNames::ScenesNameArray[v]) {
            return static_cast<SceneID>(v);
        }
    }
    return SceneID::END;
}

}  // namespace Orvo
