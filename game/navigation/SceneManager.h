#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/frame/Singleton.h"
#include "game/navigation/SceneBase.h"

namespace Orvo {

class LoadingShield;
class Popup;
class SceneShield;
class ToastOverlay;

/// Navigates between screens: requests are queued and run strictly one at a time; a request
/// ends when its screen has loaded and finished animating. Routes the back key to the topmost
/// screen and owns the popup shield, the loading overlay and the toasts.
class SceneManager : public Singleton<SceneManager> {
public:
    enum class ActionType {
        OpenScene = 0,
        CloseScene = 1,
        CloseScenes = 2,
        PreloadScene = 3,
        ReloadScene = 4,
        ReloadScenes = 5,
        OpenPopup = 6,
        ClosePopup = 7,
        ClosePopups = 8,
    };

    /// One navigation request; the fields a type does not use stay at their defaults.
    struct Action {
        ActionType type = ActionType::OpenScene;
        SceneID sceneId = SceneID::END;
        SceneOpenType openType = SceneOpenType::Additive;
        std::any data;
        int index = 0;
    };

    /// Seconds a request may wait for its screen before checked builds report it.
    static constexpr float REQUEST_WATCHDOG_SECONDS = 10.0f;
    /// Seconds of the splash image's fade, and the frames it first stays whole over the
    /// first screen.
    static constexpr float SPLASH_FADE_SECONDS = 0.2f;
    static constexpr int SPLASH_HELD_FRAMES = 3;

    /// True once a scene manager woke in this run.
    static bool Initialized();

    /// The splash image shown at start.
    Engine::Ref<Engine::GameObject> loadingScreen;
    Engine::Ref<SceneShield> popupShield;
    Engine::Ref<LoadingShield> loadingShield;
    Engine::Ref<ToastOverlay> toasts;

    void Awake() override;
    void Update() override;

    // Requests: each only queues a record.
    void OpenScene(SceneID sceneId, std::any data = {},
                   SceneOpenType openType = SceneOpenType::Additive);
    void PreloadScene(SceneID sceneId);
    void CloseScene();
    void CloseScene(SceneID sceneId);
    void CloseScenes();
    void ReloadScene(SceneID sceneId, std::any data = {});
    void ReloadScenes();
    void OpenPopup(SceneID sceneId, std::any data = {});
    void ClosePopup();
    void ClosePopups();

    /// The request in progress is finished.
    void OnSceneAnimatedIn(SceneBase* scene);
    /// Continues the request in progress after a screen animated out.
    void OnSceneAnimatedOut(SceneBase* scene);
    SceneBase* GetLoadedScene(SceneID sceneId) const;
    static SceneID GetSceneID(std::string_view name);
    /// Retires a closed screen: kept inactive in the pool, or destroyed.
    void ConsumeScene(SceneBase* scene);

    /// Fades the splash image out after SPLASH_HELD_FRAMES frames, then deactivates its parent.
    void HideSplash();
    /// True while the splash covers the screen whole: the game is starting, not yet shown.
    bool SplashShownWhole() const;
    /// Covers the screen (with the spinner when asked), then runs `onComplete`.
    void ShowLoading(bool loadingAnimationEnabled, float opacity,
                     std::function<void()> onComplete = {});
    void HideLoading();
    /// Blocks touches beneath the popups.
    void ShowPopupShield();
    void HidePopupShield();

    /// While set, the back key goes to `handler` instead of the topmost screen (an overlay
    /// above all screens takes it); empty gives it back.
    void SetBackKeyHandler(std::function<void()> handler) { backKeyHandler = std::move(handler); }

    bool IsIdle() const { return !action.has_value(); }
    /// Idle with no request waiting either: what is on screen now stays there.
    bool IsSettled() const { return IsIdle() && actions.empty(); }
    const std::vector<Engine::Ref<Scene>>& VisibleScenes() const { return visibleScenes; }
    const std::vector<Engine::Ref<Popup>>& VisiblePopups() const { return visiblePopups; }
    Engine::GameObject* SceneNode() const { return sceneNode.Get(); }
    Engine::GameObject* PopupNode() const { return popupNode.Get(); }
    Engine::GameObject* PoolNode() const { return poolNode.Get(); }

private:
    Engine::Routine FadeSplash();
    static bool& AwakeOnce();
    void Queue(Action a);
    void StartAction();
    void Finish();
    /// Ends an open request whose screen could not be made, and goes back home.
    void FailOpen();
    bool IsShown(SceneID sceneId) const;
    void LoadScreen(SceneID sceneId);
    void OnResourceLoaded(Engine::Scene* resource);
    void Loaded(SceneBase* screen);
    void Place(SceneBase* screen, Engine::GameObject* node);
    void CreateShields();
    void StartCloseScene(SceneID sceneId);
    void StartReloadScene();
    void StartOpenPopup();
    void StartClosePopup();
    void ConsumeAllVisibleScenes();
    void WatchRequest();
    SceneBase* Topmost() const;
    static SceneBase* FindController(const Engine::Scene& resource);

    Engine::Ref<Engine::GameObject> sceneNode;
    Engine::Ref<Engine::GameObject> popupNode;
    std::optional<Action> action;
    Engine::Ref<Engine::GameObject> poolNode;
    std::vector<Engine::Ref<Scene>> visibleScenes;
    std::vector<Engine::Ref<Popup>> visiblePopups;
    std::deque<Action> actions;
    std::map<std::string, Engine::Ref<SceneBase>, std::less<>> scenes;
    std::function<void()> backKeyHandler;
    float actionStartedAt = 0;
    bool watchdogReported = false;
};

}  // namespace Orvo
