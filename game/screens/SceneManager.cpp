/*
 * Turns a screen id into a scene name and requests its load, or logs a warning and stops when the
 * id has no openable name or the name has no scene resource.
 */
#include "game/screens/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"

namespace Orvo {

void SceneManager::OpenScene(SceneID sceneId, std::any /*data*/, SceneOpenType /*openType*/) {
    const std::string_view name = SceneNames::GetSceneName(sceneId);
    if (name == SceneNames::INVALID_SCENE) {
        Engine::Log::Warning("SceneManager: cannot open scene {}", static_cast<int>(sceneId));
        return;
    }
    Engine::Log::Info("SceneManager: open {}", name);
    if (!Engine::SceneRuntime::HasSceneResource(name)) {
        Engine::Log::Warning("SceneManager: {}: no scene resource", name);
        return;
    }
    // Additive whatever the caller asks for: even SceneOpenType::Single leaves the loaded scenes
    // in place.
    Engine::SceneRuntime::Current().LoadSceneAsync(std::string(name),
                                                   Engine::LoadSceneMode::Additive);
}

}  // namespace Orvo
