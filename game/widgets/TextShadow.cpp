/*
 * Compares the two labels on each LateUpdate and writes only when their texts differ, doing
 * nothing if either is missing.
 */
#include "game/widgets/TextShadow.h"

#include "engine/core/GameObject.h"

namespace Orvo {

void TextShadow::LateUpdate() {
    const Engine::Text* label = GetComponent<Engine::Text>();
    Engine::Text* copy = shadow.Get();
    if (label && copy && copy->GetText() != label->GetText()) {
        copy->SetText(label->GetText());
    }
}

}  // namespace Orvo
