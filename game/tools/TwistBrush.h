#pragma once

#include "game/tools/Brush.h"

namespace Orvo {

/// A brush whose tip turns about the tube's centre line as it goes (rope-like icing).
class TwistBrush : public Brush {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    /// Full turns of the tip per unit of length along the path.
    float twist = 1;

protected:
    void Append(float width, glm::vec2 position, glm::vec2 direction, float length) override;
};

}  // namespace Orvo
