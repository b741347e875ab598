/*
 * Makes video usable by the engine: one call registers the player component by name and a loader
 * that turns a resource path into a clip, or into null after one error line.
 */
#include "engine/video/VideoTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes() {
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
    Resources::RegisterLoader<VideoClip>([](const std::string& path) -> std::shared_ptr<VideoClip> {
        const auto file = Resources::FindFile(path, {".mp4"});
        // Remains the reason when no .mp4 matches, since ReadAsset is not called then.
        std::string error = "clip not found";
        auto clip = file ? VideoClip::ReadAsset(*file, path, error) : nullptr;
        if (!clip) {
            Log::Error("VIDEO: {}: {}", path, error);
        }
        return clip;
    });
}

}  // namespace Engine
