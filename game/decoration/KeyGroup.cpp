/*
 * Shows the held keys as slots and finds where a flying key should land. The number of keys is the
 * profile's plus the current level's, read afresh on each call, so the component stores no count
 * and the host's count must be changed before a redraw is asked for.
 */
#include "game/decoration/KeyGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Profile.h"
#include "game/decoration/LevelHost.h"
#include "game/decoration/TriggerAnimator.h"
#include "game/frame/MathUtils.h"

namespace Orvo {

namespace {

int HeldKeys() {
    const LevelHost* gameplay = LevelHost::Current();
    return MathUtils::SaturatingAdd(Profile::Instance()->KeyAmount(),
                                    gameplay ? gameplay->KeyAmount() : 0);
}

// Keys beyond the third stay on the last slot: 5 gives 2. With no key held, UpdateKey passes -1,
// which gives 0.
int ClampSlot(int slot) {
    return std::clamp(slot, 0, KeyGroup::SLOT_COUNT - 1);
}

}  // namespace

void KeyGroup::VisitFields(Engine::FieldVisitor& v) {
    v.Field("cam", cam);
    v.Field("keyArray", keyArray);
}

int KeyGroup::NextSlot() {
    return ClampSlot(HeldKeys());
}

glm::vec3 KeyGroup::KeyTarget() const {
    const size_t slot = static_cast<size_t>(NextSlot());
    const Engine::Camera* camera = cam.Get();
    TriggerAnimator* element = slot < keyArray.size() ? keyArray[slot].Get() : nullptr;
    auto* rect = element ? element->GetComponent<Engine::RectTransform>() : nullptr;
    if (!camera || !rect) {
        return GetTransform()->GetPosition();
    }
    glm::vec2 corners[4];
    rect->GetScreenCorners(corners);
    // The canvas covers the whole screen; the camera may count the screen in other pixels.
    const glm::vec2 viewport = (corners[0] + corners[2]) * 0.5f / Engine::Canvas::GetScreenSize();
    // The point lies 8 units past the near plane. A slot centred at (540, 1800) on a 1080 by 2400
    // screen gives viewport (0.5, 0.75).
    return camera->ViewportToWorldPoint({viewport.x, viewport.y, camera->nearClipPlane + 8});
}

void KeyGroup::UpdateKey(bool add) {
    const int held = HeldKeys();
    if (add) {
        const size_t slot = static_cast<size_t>(ClampSlot(held - 1));
        if (slot < keyArray.size() && keyArray[slot]) {
            keyArray[slot]->SetTrigger("collect");
        }
        return;
    }
    // With 2 held, slots 0 and 1 get "has_key" and slot 2 gets "empty".
    for (size_t i = 0; i < keyArray.size(); ++i) {
        if (keyArray[i]) {
            keyArray[i]->SetTrigger(static_cast<int>(i) < held ? "has_key" : "empty");
        }
    }
}

}  // namespace Orvo
