#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

/// Where a per-frame engine system runs inside a frame.
enum class FramePhase { AfterUpdate, Tweens, AfterLateUpdate, EndOfFrame };

enum class LoadSceneMode { Single, Additive };

/// The progress of a scene load or unload; completes on a later frame, on the main thread.
struct SceneOperation {
    std::string sceneName;
    bool isDone = false;
    Scene* scene = nullptr;
    /// Called once when the operation completes.
    std::function<void(Scene*)> completed;
};

/// Fills a new scene with its objects; registered under the scene resource's name.
using SceneBuilder = std::function<void(Scene&)>;

/// Owns the loaded scenes and runs the object lifecycle.
///
/// Frame order (Tick): complete pending scene loads → Start of newly enabled components →
/// Update (only of started components) → AfterUpdate systems (routines) → Tweens → LateUpdate →
/// AfterLateUpdate systems → EndOfFrame systems → destroy queue flush → scene unloads.
class SceneRuntime {
public:
    SceneRuntime();
    ~SceneRuntime();
    SceneRuntime(const SceneRuntime&) = delete;
    SceneRuntime& operator=(const SceneRuntime&) = delete;

    /// The runtime of this run (the most recently constructed one still alive).
    static SceneRuntime& Current();
    static bool HasCurrent();

    /// Runs one frame of the lifecycle (the clock has already been advanced).
    void Tick();

    /// A new object, a root of the active scene or a child of `parent`.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// Takes ownership of a built hierarchy and puts it into the world under `parent`
    /// (or as a root of the active scene); its lifecycle starts here.
    GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    /// Marks an object or component for destruction at the end of the frame.
    void Destroy(Object* object);
    /// Destroys at once (scene teardown, tests).
    void DestroyImmediate(Object* object);
    /// Moves a root object into the scene that survives scene unloads.
    void DontDestroyOnLoad(GameObject* object);

    void Reparent(GameObject* object, GameObject* newParent);
    int SiblingIndex(const GameObject* object) const;
    void SetSiblingIndex(GameObject* object, int index);

    /// Calls OnEnable/OnDisable as an object's or component's activity changes (GameObject use).
    void OnActivityChanged(GameObject* object, bool wasLive);
    void OnComponentEnabledChanged(Component* component);
    void OnComponentAdded(Component* component);

    Scene* GetActiveScene() const { return activeScene; }
    void SetActiveScene(Scene* scene) { activeScene = scene; }
    Scene* GetPersistentScene() const { return persistent.get(); }
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& GetLoadedScenes() const { return scenes; }

    /// Creates an empty, loaded scene at once (the first scene, tests).
    Scene* CreateScene(std::string name);
    /// Loads the scene resource `name` (a registered builder, else the prefab "Scenes/"+name);
    /// completes on the next frame.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string name, LoadSceneMode mode);
    /// Unloads a scene and destroys its objects at the end of the frame.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);
    /// Builds the scene resource `name` in code (replaces an earlier builder of that name).
    static void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    /// Forgets the builder of `name`; a prefab of that name still loads.
    static void UnregisterSceneBuilder(std::string_view name);
    /// A builder or a prefab exists for `name`.
    static bool HasSceneResource(std::string_view name);

    /// Every active and enabled component of type T in the loaded scenes, in scene order.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        VisitLive([&out](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) {
                out.push_back(t);
            }
            return true;
        });
    }
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        VisitLive([&found](Component* c) {
            found = dynamic_cast<T*>(c);
            return found == nullptr;
        });
        return found;
    }

    /// Registers an engine system that runs once per frame in the given phase.
    void AddFrameStep(FramePhase phase, std::function<void()> step);

    /// Tells every live component that the application is quitting.
    void Quit();
    /// Tells every live component that the application was paused or resumed; a repeated
    /// state is not told again.
    void ApplicationPause(bool paused);
    bool IsQuitting() const { return quitting; }

    /// Live components that will receive Update (tests and benchmarks).
    size_t UpdateCount() const;

private:
    void VisitLive(const std::function<bool(Component*)>& visit) const;
    void TellLive(const std::function<void(Component*)>& tell) const;
    bool IsLive(const GameObject* object) const;
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void Enable(Component* c);
    void Disable(Component* c);
    void AwakeAndEnable(Component* c);
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void NotifyDestroyTree(GameObject* object);
    void RunStarts();
    void RunPhase(FramePhase phase);
    void CompactLists();
    void CompleteLoads();
    void FlushUnloads();
    void FinishLoad(SceneOperation& op, LoadSceneMode mode);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
    void UnloadNow(Scene* scene);

    struct PendingLoad {
        std::shared_ptr<SceneOperation> op;
        LoadSceneMode mode;
        int64_t readyFrame;
    };
    struct PendingUnload {
        std::shared_ptr<SceneOperation> op;
        Scene* scene;
    };

    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* activeScene = nullptr;
    std::vector<Component*> updateList;
    std::vector<Component*> startList;
    bool listsDirty = false;
    std::vector<ObjectId> destroyQueue;
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    std::vector<std::pair<FramePhase, std::function<void()>>> frameSteps;
    bool quitting = false;
    bool applicationPaused = false;
    SceneRuntime* previous = nullptr;
};

/// Shorthands for the current runtime.
void Destroy(Object* object);
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);

}  // namespace Engine
