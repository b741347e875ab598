#include "game/frame/FPS.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace Orvo {

void FPS::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    const float length = now - time;
    time = now;
    if (length > LONG_FRAME) {
        return;
    }
    seconds += length;
    ++frames;
    if (seconds >= 1.0f) {
        if (fpsText) {
            char text[32];
            const auto end =
                fmt::format_to_n(text, sizeof(text), "{}", static_cast<float>(frames) / seconds);
            fpsText->SetText(
                std::string_view(text, end.size < sizeof(text) ? end.size : sizeof(text)));
        }
        seconds = 0;
        frames = 0;
    }
}

}  // namespace Orvo
