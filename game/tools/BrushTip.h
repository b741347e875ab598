#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/tools/TipShapeSegment.h"

namespace Orvo {

/// The cross-section of an icing tube: a set of open polylines.
class BrushTip : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override;
    /// Fills missing normals (0, 1) and texture coordinates (0) so every segment is complete.
    void Awake() override;

    std::vector<TipShapeSegment> segments;
};

}  // namespace Orvo
