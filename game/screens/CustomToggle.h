#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Orvo {

/// An on/off switch drawn as two alternative objects.
class CustomToggle : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> on;
    Engine::Ref<Engine::GameObject> off;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("on", on);
        v.Field("off", off);
    }

    /// Shows `on` when enabled, `off` otherwise.
    void Set(bool enabled);
};

}  // namespace Orvo
