#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// Keeps a shadow copy of a label showing the same text as the label it sits beside.
class TextShadow : public Engine::Component {
public:
    Engine::Ref<Engine::Text> shadow;

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("shadow", shadow); }
    void LateUpdate() override;
};

}  // namespace Orvo
