/*
 * Owns the scene hierarchies and drives their components from awake through to destroy, one frame
 * per Tick. Changes of activity, parent or scene end in ActivateTree or DeactivateTree, which call
 * Enable and Disable; those two keep updateList and startList in step with each component's
 * running flag and slots. During a frame updateList entries are only nulled or appended, so index
 * loops survive callbacks, and CompactLists closes the gaps at the end. Destroy and
 * UnloadSceneAsync queue work that Tick carries out after the last phase, while scene loads wait
 * for a later frame's Tick.
 */
#include "engine/core/SceneRuntime.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Runtimes nest like a stack: the constructor saves the old pointer in previous and the destructor
// puts it back, so they must be destroyed in reverse order of construction.
Global<CurrentOne<SceneRuntime>> current;

// Shared by all runtimes, and built on first use because the static is local. The std::less<>
// comparator lets find and count take a string_view without making a string.
std::map<std::string, SceneBuilder, std::less<>>& SceneBuilders() {
    static Global<std::map<std::string, SceneBuilder, std::less<>>> builders;
    return *builders;
}

std::string ScenePrefabPath(std::string_view name) {
    return "Scenes/" + std::string(name);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Construction and access

SceneRuntime::SceneRuntime() : persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // The persistent scene is kept outside the scenes list, so loops that unload every scene leave
    // it alone. It has to be marked loaded here, or IsLive would reject its objects.
    persistent->loaded = true;
    previous = current->object;
    current->object = this;
    updateList.reserve(1024);
    startList.reserve(256);
    destroyQueue.reserve(256);
}

SceneRuntime::~SceneRuntime() {
    // Tear down scene by scene so that OnDisable/OnDestroy see a consistent world.
    while (!scenes.empty()) {
        UnloadNow(scenes.back().get());
    }
    // Persistent objects go after all ordinary scenes, and current still points here, so teardown
    // callbacks can keep using Current().
    UnloadNow(persistent.get());
    current->object = previous;
}

SceneRuntime& SceneRuntime::Current() {
    return *current->object;
}
bool SceneRuntime::HasCurrent() {
    return current->object != nullptr;
}

void Destroy(Object* object) {
    SceneRuntime::Current().Destroy(object);
}

GameObject* CreateGameObject(std::string name, GameObject* parent) {
    return SceneRuntime::Current().CreateObject(std::move(name), parent);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Frame

void SceneRuntime::Tick() {
    CompleteLoads();
    RunStarts();
    // The size is read once, so a component enabled by an Update is not visited in this pass.
    // Access is by index because Enable may reallocate the list, and a null entry is a component
    // disabled earlier.
    for (size_t i = 0, n = updateList.size(); i < n; ++i) {
        Component* c = updateList[i];
        if (c && c->started) {
            c->Update();
        }
    }
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::Tweens);
    // The size is read again: a component re-enabled during Update gets LateUpdate in this frame
    // if it had started before, while a new one waits for RunStarts in the next Tick.
    for (size_t i = 0, n = updateList.size(); i < n; ++i) {
        Component* c = updateList[i];
        if (c && c->started) {
            c->LateUpdate();
        }
    }
    RunPhase(FramePhase::AfterLateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    // The size is checked on each pass, so objects that an OnDestroy queues are destroyed in this
    // same flush. The queue holds ids because an entry may already have been deleted along with
    // its parent; DestroyNow ignores null.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        DestroyNow(Object::Resolve(destroyQueue[i]));
    }
    destroyQueue.clear();
    FlushUnloads();
    CompactLists();
}

void SceneRuntime::RunPhase(FramePhase phase) {
    for (auto& [p, step] : frameSteps) {
        if (p == phase) {
            step();
        }
    }
}

void SceneRuntime::AddFrameStep(FramePhase phase, std::function<void()> step) {
    frameSteps.emplace_back(phase, std::move(step));
}

void SceneRuntime::RunStarts() {
    // Components enabled by a Start are started in the same pass.
    for (size_t i = 0; i < startList.size(); ++i) {
        Component* c = startList[i];
        if (!c) {
            continue;
        }
        // The entry and slot are cleared before Start runs, so a Disable from inside Start does
        // not touch the list through an old slot. Setting started first likewise keeps a re-enable
        // from queueing a second Start.
        startList[i] = nullptr;
        c->startSlot = -1;
        if (!c->started && c->running) {
            c->started = true;
            c->Start();
        }
    }
    startList.clear();
}

// Closes the gaps left by Disable, keeping the update order and rewriting each slot: [A, null, B]
// becomes [A, B] with slots 0 and 1. It must not run while a loop walks updateList by index, as
// entries would shift under it.
void SceneRuntime::CompactLists() {
    if (!listsDirty) {
        return;
    }
    listsDirty = false;
    size_t out = 0;
    for (Component* c : updateList) {
        if (c) {
            c->updateSlot = static_cast<int32_t>(out);
            // The write position never passes the read position, so compacting in place loses no
            // entry.
            updateList[out++] = c;
        }
    }
    updateList.resize(out);
}

size_t SceneRuntime::UpdateCount() const {
    return static_cast<size_t>(
        std::count_if(updateList.begin(), updateList.end(), [](Component* c) { return c; }));
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Lifecycle

bool SceneRuntime::IsLive(const GameObject* object) const {
    return object && object->scene && object->scene->loaded && !object->scene->unloading &&
           object->activeInHierarchy();
}

// The caller must have checked that the component is not running; a second call would list it
// twice and lose the first slot. Lists and flags are set before OnEnable, so the callback may
// disable the component again.
void SceneRuntime::Enable(Component* c) {
    c->running = true;
    c->updateSlot = static_cast<int32_t>(updateList.size());
    updateList.push_back(c);
    if (!c->started) {
        c->startSlot = static_cast<int32_t>(startList.size());
        startList.push_back(c);
    }
    c->OnEnable();
}

void SceneRuntime::Disable(Component* c) {
    c->running = false;
    ++c->activationEpoch;
    // The entry is nulled rather than erased, which keeps the slots of all other components valid
    // and lets Tick go on with its loop.
    if (c->updateSlot >= 0) {
        updateList[static_cast<size_t>(c->updateSlot)] = nullptr;
        c->updateSlot = -1;
        listsDirty = true;
    }
    if (c->startSlot >= 0) {
        startList[static_cast<size_t>(c->startSlot)] = nullptr;
        c->startSlot = -1;
    }
    c->OnDisable();
}

void SceneRuntime::AwakeAndEnable(Component* c) {
    if (!c->awoken) {
        // Set before the call so that a nested activation from inside Awake does not run Awake
        // again.
        c->awoken = true;
        c->Awake();
    }
    // Checked after Awake, which may have disabled, destroyed or deactivated its owner, or already
    // enabled the component through OnComponentEnabledChanged. A disabled component still gets
    // Awake, only not OnEnable.
    if (c->enabled && !c->running && !c->IsDestroyRequested() && IsLive(c->gameObject)) {
        Enable(c);
    }
}

// Wakes an object's own components before those of its children. A child that is inactive itself
// fails IsLive and its branch is skipped. Running it again over a live tree is harmless, since
// AwakeAndEnable passes over what is awake and running.
void SceneRuntime::ActivateTree(GameObject* object) {
    if (!IsLive(object)) {
        return;
    }
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < object->components.size(); ++i) {
        AwakeAndEnable(object->components[i].get());
        if (!IsLive(object)) {
            return;
        }
    }
    for (size_t i = 0; i < object->children.size(); ++i) {
        ActivateTree(object->children[i].get());
    }
}

void SceneRuntime::DeactivateTree(GameObject* object) {
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        if (c->running) {
            Disable(c);
        }
    }
    for (size_t i = 0; i < object->children.size(); ++i) {
        DeactivateTree(object->children[i].get());
    }
}

// The caller must sample wasLive with IsLive before making its change; comparing both states means
// moves between two live places fire no callbacks.
void SceneRuntime::OnActivityChanged(GameObject* object, bool wasLive) {
    const bool live = IsLive(object);
    if (live && !wasLive) {
        ActivateTree(object);
    } else if (!live && wasLive) {
        DeactivateTree(object);
    }
}

void SceneRuntime::OnComponentEnabledChanged(Component* c) {
    // A component that has not been awoken is left to AwakeAndEnable, so OnEnable cannot come
    // before Awake.
    if (c->enabled && !c->running && IsLive(c->gameObject) && c->awoken) {
        Enable(c);
    } else if (!c->enabled && c->running) {
        Disable(c);
    }
}

void SceneRuntime::OnComponentAdded(Component* c) {
    // On an object that is not live, Awake is put off until ActivateTree reaches it.
    if (IsLive(c->gameObject)) {
        AwakeAndEnable(c);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Objects and hierarchy

GameObject* SceneRuntime::CreateObject(std::string name, GameObject* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* SceneRuntime::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    Scene* scene = parent ? parent->scene : activeScene;
    if (!scene) {
        scene = CreateScene("Untitled");
    }
    // The object must be in its scene before activation, because IsLive looks at the scene. While
    // a scene is being built it is not loaded, so ActivateTree does nothing here and FinishLoad
    // wakes the objects later.
    Attach(std::move(object), parent, scene);
    ActivateTree(raw);
    return raw;
}

// Hands ownership to the caller, who deletes the subtree by dropping the result. The object must
// be in its parent's list or, without a parent, in a scene's roots; the search result is used
// unchecked. The scene pointer is left as it was.
std::unique_ptr<GameObject> SceneRuntime::Detach(GameObject* object) {
    auto& list = object->parent ? object->parent->children : object->scene->roots;
    auto it = std::find_if(list.begin(), list.end(),
                           [object](const auto& p) { return p.get() == object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    object->parent = nullptr;
    return owned;
}

void SceneRuntime::Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    object->parent = parent;
    object->SetSceneRecursive(scene);
    auto& list = parent ? parent->children : scene->roots;
    list.push_back(std::move(object));
}

void SceneRuntime::Reparent(GameObject* object, GameObject* newParent) {
    if (object->parent == newParent) {
        return;
    }
    // The walk starts at newParent itself, so parenting an object to itself is refused too. A
    // cycle would cut the branch off from its scene and make upward walks endless.
    for (const GameObject* p = newParent; p; p = p->parent) {
        if (p == object) {
            Log::Error("OBJECT: {}: cannot be parented under its own child", object->GetName());
            return;
        }
    }
    if (!object->scene) {
        Log::Error("OBJECT: {}: a template outside the world cannot be reparented",
                   object->GetName());
        return;
    }
    const bool wasLive = IsLive(object);
    Scene* scene = newParent ? newParent->scene : object->scene;
    Attach(Detach(object), newParent, scene);
    OnActivityChanged(object, wasLive);
}

int SceneRuntime::SiblingIndex(const GameObject* object) const {
    if (!object->scene) {
        return 0;
    }
    const auto& list = object->parent ? object->parent->children : object->scene->roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == object) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void SceneRuntime::SetSiblingIndex(GameObject* object, int index) {
    if (!object->scene) {
        return;
    }
    auto& list = object->parent ? object->parent->children : object->scene->roots;
    const int from = SiblingIndex(object);
    // The index is the final position. With [A, B, C], moving A to 2 first erases it, giving [B,
    // C], then inserts at 2 for [B, C, A]. Clamping to size - 1 keeps the insert within the
    // shortened list.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void SceneRuntime::DontDestroyOnLoad(GameObject* object) {
    // Only roots can change scene this way, so the whole hierarchy above the given object moves
    // with it.
    while (object->parent) {
        object = object->parent;
    }
    if (!object->scene || object->scene == persistent.get()) {
        return;
    }
    // An object made while its scene is still loading is not live yet; in the persistent
    // scene it is, so it is enabled here rather than never.
    const bool wasLive = IsLive(object);
    Attach(Detach(object), nullptr, persistent.get());
    OnActivityChanged(object, wasLive);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Destruction

void SceneRuntime::Destroy(Object* object) {
    if (!object || object->IsDestroyRequested()) {
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("OBJECT: a Transform is destroyed with its object, not alone");
        return;
    }
    // The mark takes effect at once: a repeated Destroy is ignored, and VisitLive and
    // AwakeAndEnable pass over the object although it exists until the flush in Tick.
    object->MarkDestroyRequested();
    destroyQueue.push_back(object->GetId());
}

void SceneRuntime::DestroyImmediate(Object* object) {
    if (object) {
        object->MarkDestroyRequested();
        DestroyNow(object);
    }
}

void SceneRuntime::DestroyNow(Object* object) {
    if (!object) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

// Disables all of an object's components before the first OnDestroy among them, then goes on to
// the children. Clearing awoken keeps OnDestroy from running twice, and a component that never
// woke gets none.
void SceneRuntime::NotifyDestroyTree(GameObject* object) {
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        if (c->running) {
            Disable(c);
        }
    }
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        if (c->awoken) {
            c->awoken = false;
            c->OnDestroy();
        }
    }
    for (size_t i = 0; i < object->children.size(); ++i) {
        NotifyDestroyTree(object->children[i].get());
    }
}

void SceneRuntime::DestroyGameObjectNow(GameObject* object) {
    object->MarkDestroyRequested();
    NotifyDestroyTree(object);
    if (object->scene) {
        Detach(object);  // the returned owner deletes the subtree here
    } else {
        Log::Error("OBJECT: {}: a template is owned by its resource and not destroyed",
                   object->GetName());
    }
}

void SceneRuntime::DestroyComponentNow(Component* c) {
    // Read up front, since erasing the list entry below deletes the component. The entry is looked
    // up only after the callbacks, which may have changed the list.
    GameObject* go = c->gameObject;
    if (c->running) {
        Disable(c);
    }
    if (c->awoken) {
        c->awoken = false;
        c->OnDestroy();
    }
    if (!go) {
        return;
    }
    auto& list = go->components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        list.erase(it);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Scenes

Scene* SceneRuntime::CreateScene(std::string name) {
    scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene* scene = scenes.back().get();
    scene->loaded = true;
    if (!activeScene) {
        activeScene = scene;
    }
    return scene;
}

// A scene that is still being built is found as well, since only unloading is tested.
Scene* SceneRuntime::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes) {
        if (s->name == name && !s->unloading) {
            return s.get();
        }
    }
    return nullptr;
}

void SceneRuntime::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    SceneBuilders()[std::move(name)] = std::move(builder);
}

void SceneRuntime::UnregisterSceneBuilder(std::string_view name) {
    if (auto it = SceneBuilders().find(name); it != SceneBuilders().end()) {
        SceneBuilders().erase(it);
    }
}

bool SceneRuntime::HasSceneResource(std::string_view name) {
    return SceneBuilders().count(name) > 0 || Resources::Exists(ScenePrefabPath(name), ".json");
}

std::shared_ptr<SceneOperation> SceneRuntime::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = std::move(name);
    // A request made in frame 10 gets readyFrame 11, so a CompleteLoads still running in frame 10
    // skips it.
    pendingLoads.push_back({op, mode, Time::frameCount() + 1});
    return op;
}

void SceneRuntime::CompleteLoads() {
    // Loads finish on a later frame than the request; completions may request more loads.
    for (size_t i = 0; i < pendingLoads.size();) {
        if (pendingLoads[i].readyFrame > Time::frameCount()) {
            ++i;
            continue;
        }
        // Moved out and erased before FinishLoad, whose callbacks may grow pendingLoads and
        // invalidate references. The index stays put because the next entry slides into its place.
        PendingLoad load = std::move(pendingLoads[i]);
        pendingLoads.erase(pendingLoads.begin() + static_cast<std::ptrdiff_t>(i));
        FinishLoad(*load.op, load.mode);
    }
}

void SceneRuntime::FinishLoad(SceneOperation& op, LoadSceneMode mode) {
    // The old scenes go before the new one exists. Clearing activeScene then makes the new scene
    // active below, whereas an additive load leaves the active scene as it was.
    if (mode == LoadSceneMode::Single) {
        while (!scenes.empty()) {
            UnloadNow(scenes.back().get());
        }
        activeScene = nullptr;
    }
    auto owned = std::make_unique<Scene>(op.sceneName);
    Scene* scene = owned.get();
    scenes.push_back(std::move(owned));
    if (!activeScene) {
        activeScene = scene;
    }
    auto builder = SceneBuilders().find(op.sceneName);
    if (builder != SceneBuilders().end()) {
        // Objects the builder creates belong to the scene being built.
        Scene* previousActive = activeScene;
        activeScene = scene;
        builder->second(*scene);
        activeScene = previousActive;
    } else if (auto prefab = Resources::Exists(ScenePrefabPath(op.sceneName), ".json")
                                 ? Resources::LoadPrefab(ScenePrefabPath(op.sceneName))
                                 : nullptr) {
        Attach(Prefab::Clone(*prefab->Root()), nullptr, scene);
    } else {
        // The load still completes after this error, with an empty scene in op.scene and isDone
        // set.
        Log::Error("SCENE: {}: no scene resource of that name", op.sceneName);
    }
    // Set only once the hierarchy is complete, so that Awake and OnEnable find all objects of the
    // scene in place.
    scene->loaded = true;
    for (size_t i = 0; i < scene->roots.size(); ++i) {
        ActivateTree(scene->roots[i].get());
    }
    op.scene = scene;
    op.isDone = true;
    if (op.completed) {
        op.completed(scene);
    }
}

std::shared_ptr<SceneOperation> SceneRuntime::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<SceneOperation>();
    if (!scene || scene == persistent.get()) {
        // Nothing is queued for these two cases, so the operation comes back finished and
        // completed is never called.
        op->isDone = true;
        return op;
    }
    op->sceneName = scene->name;
    pendingUnloads.push_back({op, scene});
    return op;
}

void SceneRuntime::FlushUnloads() {
    for (size_t i = 0; i < pendingUnloads.size(); ++i) {
        // Copied because a callback may request another unload and reallocate the vector; such a
        // request is handled in this same loop.
        PendingUnload unload = pendingUnloads[i];
        UnloadNow(unload.scene);
        unload.op->isDone = true;
        if (unload.op->completed) {
            unload.op->completed(nullptr);
        }
    }
    pendingUnloads.clear();
}

void SceneRuntime::UnloadNow(Scene* scene) {
    if (scene != persistent.get()) {
        // Compares addresses only, so a scene queued twice, or already removed by a Single load,
        // is recognised without reading through the pointer.
        auto it = std::find_if(scenes.begin(), scenes.end(),
                               [scene](const auto& p) { return p.get() == scene; });
        if (it == scenes.end()) {
            return;
        }
    }
    // From here IsLive is false for everything in the scene, so callbacks cannot wake objects in
    // it. Roots they add are picked up by the loop below.
    scene->unloading = true;
    while (!scene->roots.empty()) {
        GameObject* root = scene->roots.back().get();
        root->MarkDestroyRequested();
        NotifyDestroyTree(root);
        // A callback may have moved it (DontDestroyOnLoad); only drop it if it is still ours.
        if (!scene->roots.empty() && scene->roots.back().get() == root) {
            scene->roots.pop_back();
        }
    }
    // The persistent scene is emptied but stays in place, as it has no entry in scenes.
    if (scene == persistent.get()) {
        return;
    }
    if (activeScene == scene) {
        activeScene = nullptr;
    }
    // Searched again because callbacks during teardown may have changed the vector.
    auto it = std::find_if(scenes.begin(), scenes.end(),
                           [scene](const auto& p) { return p.get() == scene; });
    scenes.erase(it);
    if (!activeScene && !scenes.empty()) {
        activeScene = scenes.front().get();
    }
}

// Walks parents before children, with the persistent scene last, until visit returns false; that
// false passes up through the lambdas. A true for a skipped branch just means carry on. The
// visitor must not add or remove components or objects, as the loops hold iterators.
void SceneRuntime::VisitLive(const std::function<bool(Component*)>& visit) const {
    std::function<bool(GameObject*)> walk = [&](GameObject* o) {
        if (!o->activeInHierarchy() || o->IsDestroyRequested()) {
            return true;
        }
        for (const auto& c : o->components) {
            if (c->running && !c->IsDestroyRequested() && !visit(c.get())) {
                return false;
            }
        }
        for (const auto& child : o->children) {
            if (!walk(child.get())) {
                return false;
            }
        }
        return true;
    };
    auto walkScene = [&](const Scene& s) {
        if (!s.loaded || s.unloading) {
            return true;
        }
        for (const auto& root : s.roots) {
            if (!walk(root.get())) {
                return false;
            }
        }
        return true;
    };
    for (const auto& s : scenes) {
        if (!walkScene(*s)) {
            return;
        }
    }
    walkScene(*persistent);
}

void SceneRuntime::Quit() {
    if (quitting) {
        return;
    }
    // Set before the calls, so components already see IsQuitting() as true and a nested Quit
    // returns at once.
    quitting = true;
    TellLive([](Component* c) { c->OnApplicationQuit(); });
}

void SceneRuntime::ApplicationPause(bool paused) {
    if (paused == applicationPaused) {
        return;
    }
    applicationPaused = paused;
    TellLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void SceneRuntime::TellLive(const std::function<void(Component*)>& tell) const {
    // Gathered first: a component told may create or destroy others.
    std::vector<Component*> live;
    // Components created while others are being told are not in the list and hear nothing.
    VisitLive([&live](Component* c) {
        live.push_back(c);
        return true;
    });
    for (Component* c : live) {
        tell(c);
    }
}

}  // namespace Engine
