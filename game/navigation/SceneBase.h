#pragma once

#include <any>

#include "engine/core/Component.h"
#include "game/navigation/SceneID.h"

namespace Orvo {

/// Base of every screen controller. A screen that animates overrides AnimateIn/AnimateOut and
/// reports the end of each exactly once to the scene manager.
class SceneBase : public Engine::Component {
public:
    /// Kept in the pool, inactive, after closing instead of being destroyed.
    bool aliveAfterClose = true;
    /// The identifier under which the manager opened this screen.
    SceneID id = SceneID::END;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("aliveAfterClose", aliveAfterClose);
    }

    virtual void Init(const std::any& data);
    virtual void OnBackButtonPressed();
    /// Default: the in-animation ends at once.
    virtual void AnimateIn();
    /// Default: the out-animation ends at once.
    virtual void AnimateOut();
};

/// A full screen.
class Scene : public SceneBase {};

}  // namespace Orvo
