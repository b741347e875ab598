// Any bytes given to the video player as a clip either fail Prepare cleanly or play: looping
// for a few seconds (so the end, the rewind and the decode thread all run) and being
// destroyed while its thread works, without a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "fuzz/FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    static Engine::SceneRuntime runtime;
    static const bool sceneMade = (runtime.CreateScene("Fuzz"), true);
    (void)sceneMade;

    Engine::GameObject* object = runtime.CreateObject("Player");
    auto* player = object->AddComponent<Engine::VideoPlayer>();
    player->SetClip(std::make_shared<Engine::VideoClip>(
        "fuzz", std::string(reinterpret_cast<const char*>(data), size)));
    if (player->Prepare()) {
        player->SetLooping(true);
        player->Play();
        for (int i = 0; i < 30; ++i) {
            Engine::Time::Advance(0.1);
            runtime.Tick();
        }
    }
    runtime.DestroyImmediate(object);
    return 0;
}
