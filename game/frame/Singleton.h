#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRuntime.h"
#include "game/frame/SingletonRegistry.h"

namespace Orvo {

/// Base of every global service: one stored instance per service type, found in the loaded
/// scenes or created on first use, and nothing (with a warning) once the type shuts down.
///
/// Lifetime: a created instance survives scene unloads. The type shuts down for the rest of
/// the run when the application quits or when any component of type T is destroyed.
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

    /// Forgets the stored instance and the shut-down flag (tests, between runtimes).
    static void ResetForTests();

private:
    static void MarkShuttingDown();
    static void Remember();

    // Read before the lock is taken, possibly from another thread.
    static inline std::atomic<bool> m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline Engine::Ref<T> m_Instance;
};

template <class T>
T* Singleton<T>::Instance() {
    Remember();
    if (m_ShuttingDown) {
        Engine::Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.",
                             Engine::FullTypeName(typeid(T)));
        return nullptr;
    }
    std::lock_guard lock(m_Lock);
    if (!m_Instance) {
        if (!Engine::SceneRuntime::HasCurrent()) {
            Engine::Log::Error("[Singleton] Instance '{}' asked for before the runtime exists.",
                               Engine::FullTypeName(typeid(T)));
            return nullptr;
        }
        Engine::SceneRuntime& runtime = Engine::SceneRuntime::Current();
        m_Instance = runtime.FindObjectOfType<T>();
        if (!m_Instance) {
            Engine::GameObject* object = runtime.CreateObject(std::string());
            m_Instance = object->AddComponent<T>();
            object->SetName(Engine::FullTypeName(typeid(T)) + " (Singleton)");
            runtime.DontDestroyOnLoad(object);
        }
    }
    return m_Instance.Get();
}

template <class T>
T* Singleton<T>::Existing() {
    if (m_ShuttingDown) {
        return nullptr;
    }
    std::lock_guard lock(m_Lock);
    return m_Instance.Get();
}

template <class T>
void Singleton<T>::ResetForTests() {
    std::lock_guard lock(m_Lock);
    m_ShuttingDown = false;
    m_Instance.Reset();
}

template <class T>
void Singleton<T>::MarkShuttingDown() {
    Remember();
    m_ShuttingDown = true;
}

template <class T>
void Singleton<T>::Remember() {
    static const bool added = (SingletonRegistry::Add(&Singleton<T>::ResetForTests), true);
    (void)added;
}

}  // namespace Orvo
