#pragma once

#include "engine/core/Ref.h"
#include "game/navigation/SceneBase.h"

namespace Orvo {

class PopupAnimation;

/// A dialog stacked above the scenes; its in/out animation is exchangeable.
class Popup : public SceneBase {
public:
    Engine::Ref<PopupAnimation> animation;

    void VisitFields(Engine::FieldVisitor& v) override;
    void AnimateIn() override;
    void AnimateOut() override;
};

/// A plain popup whose close button asks for the popup to close.
class PopupTemplate : public Popup {
public:
    void Close();
};

}  // namespace Orvo
