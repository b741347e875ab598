#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRuntime.h"

namespace Orvo {

/// Base of every global service: one stored instance per service type, found in the loaded
/// scenes or created on first use, and nothing (with a warning) once the type shuts down.
///
/// Lifetime: a created instance survives scene unloads. The type shuts down for the rest of
/// the run when the application quits or when any component of type T is destroyed; the
/// stored instance and the shut-down flag are program state (ProgramState::Reset forgets them).
template <class T>
class Singleton : public Engine::Component {
public:
    /// The service; nullptr once the type is shutting down.
    static T* Instance();
    /// The stored service, never found, created or warned about: nullptr when there is none
    /// yet or the type is shutting down (for callers that only let go of it).
    static T* Existing();

    void OnApplicationQuit() final { MarkShuttingDown(); }
    void OnDestroy() final { MarkShuttingDown(); }

private:
    struct Stored {
        // Read before the lock is taken, possibly from another thread.
        std::atomic<bool> shuttingDown = false;
        std::mutex lock;
        Engine::Ref<T> instance;
    };

    static Stored& State() {
        static Engine::Global<Stored> stored;
        return *stored;
    }
    static void MarkShuttingDown() { State().shuttingDown = true; }
};

template <class T>
T* Singleton<T>::Instance() {
    Stored& state = State();
    if (state.shuttingDown) {
        Engine::Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.",
                             Engine::FullTypeName(typeid(T)));
        return nullptr;
    }
    std::lock_guard lock(state.lock);
    if (!state.instance) {
        if (!Engine::SceneRuntime::HasCurrent()) {
            Engine::Log::Error("[Singleton] Instance '{}' asked for before the runtime exists.",
                               Engine::FullTypeName(typeid(T)));
            return nullptr;
        }
        Engine::SceneRuntime& runtime = Engine::SceneRuntime::Current();
        state.instance = runtime.FindObjectOfType<T>();
        if (!state.instance) {
            Engine::GameObject* object = runtime.CreateObject(std::string());
            state.instance = object->AddComponent<T>();
            object->SetName(Engine::FullTypeName(typeid(T)) + " (Singleton)");
            runtime.DontDestroyOnLoad(object);
        }
    }
    return state.instance.Get();
}

template <class T>
T* Singleton<T>::Existing() {
    Stored& state = State();
    if (state.shuttingDown) {
        return nullptr;
    }
    std::lock_guard lock(state.lock);
    return state.instance.Get();
}

}  // namespace Orvo
