#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class UIDrawWriter;

/// Base of everything the interface draws (images, texts). A graphic fills its object's
/// rectangle; with `raycastTarget` it also catches touches there.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void VisitFields(FieldVisitor& v) override;

    /// Adds the triangles that draw the graphic over `rect`; `vertexColor` already holds
    /// tint, fade and group opacity.
    virtual void Populate(UIDrawWriter& writer, const Rect& rect, const glm::vec4& vertexColor) = 0;

    /// The colour of the vertices under a group opacity.
    glm::vec4 GetVertexColor(float groupAlpha) const;

    /// A colour multiplied into `color` by controls (pressed or disabled buttons).
    void SetTint(const Color& value) { tint = value; }
    const Color& GetTint() const { return tint; }
    /// An opacity multiplied into `color` by controls (a toggle's check mark).
    void SetFade(float value) { fade = value; }
    float GetFade() const { return fade; }

protected:
    Graphic() = default;

private:
    Color tint = Color::White();
    float fade = 1.0f;
};

}  // namespace Engine
