/*
 * Makes audio usable by the engine: it puts AudioSource in the component table under a fixed name
 * and gives Resources a lambda that finds a sound file and loads it as an AudioClip.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {

void RegisterAudioTypes() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto file = Resources::FindFile(path, {".ogg", ".wav"});
        if (!file) {
            Log::Error("AUDIO: {}: sound not found", path);
            return nullptr;
        }
        return AudioClip::Load(*file, path);
    });
}

}  // namespace Engine
