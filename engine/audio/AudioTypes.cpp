/*
 * Registers the audio component type and a clip loader that reads bytes through Resources, then
 * hands them to AudioClip for decoding.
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
        std::string error;
        const auto bytes = Resources::Read(path, {".ogg", ".wav"}, error);
        if (!bytes) {
            // A sound that cannot be read is logged with its path and yields a null clip.
            Log::Error("AUDIO: {}: sound {}", path, error);
            return nullptr;
        }
        return AudioClip::Load(*bytes, path);
    });
}

}  // namespace Engine
