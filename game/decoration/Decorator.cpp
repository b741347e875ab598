/*
 * Stores the path a tool works on and hands over to the tool's virtual hooks.
 */
#include "game/decoration/Decorator.h"

#include "game/decoration/Path.h"

namespace Orvo {

Engine::GameObject* Decorator::StartDecoration(Path* value, bool preview) {
    path = value;
    // Needs at least one point; set before Begin so that an override can read it.
    currentPosition = value->GetPoints().back();
    return Begin(preview);
}

void Decorator::InitDraw(Path* value) {
    path = value;
    InitDraw();
}

void Decorator::FinishDraw() {
    EndDecoration();
}

Path* Decorator::GetPath() const {
    return path.Get();
}

}  // namespace Orvo
