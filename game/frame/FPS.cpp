/*
 * Counts frames and their lengths until at least one second has gathered, then shows the quotient
 * and starts again.
 */
#include "game/frame/FPS.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"

namespace Orvo {

void FPS::VisitFields(Engine::FieldVisitor& v) {
    v.Field("fpsText", fpsText);
}

void FPS::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    const float length = now - time;
    // Moved on even for a skipped frame, or the next one would include its length.
    time = now;
    if (length > LONG_FRAME) {
        return;
    }
    seconds += length;
    ++frames;
    if (seconds >= 1.0f) {
        if (Engine::Text* label = fpsText.Get()) {
            // Short enough for the string's inline buffer: no allocation.
            char text[15];
            const auto end =
                fmt::format_to_n(text, sizeof(text), "{}", static_cast<float>(frames) / seconds);
            // end.size is the untruncated length, so it is capped to the array.
            label->SetText(std::string(text, std::min(end.size, sizeof(text))));
        }
        seconds = 0;
        frames = 0;
    }
}

}  // namespace Orvo
