#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// Which part of a filled image shows for a fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
/// 1 right, 2 top, 3 left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

/// A sprite (or plain colour without one) drawn over the object's rectangle: stretched
/// (Simple), nine-sliced by the sprite's border (Sliced) or partly shown (Filled).
class Image final : public Graphic {
public:
    Image() = default;

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void VisitFields(FieldVisitor& v) override;
    void Populate(UIDrawWriter& writer, const Rect& rect, const glm::vec4& vertexColor) override;

    /// The sprite drawn; loads the resource named in the prefab on first use.
    const std::shared_ptr<Sprite>& GetSprite();
    void SetSprite(std::shared_ptr<Sprite> value);

private:
    Rect FitAspect(const Rect& rect, const Sprite& s) const;
    void PopulateSliced(UIDrawWriter& w, const Rect& r, const Sprite& s, const glm::vec4& color);
    void PopulateFilled(UIDrawWriter& w, const Rect& r, glm::vec4 uv, const glm::vec4& color);
    void PopulateRadial(UIDrawWriter& w, const Rect& r, glm::vec4 uv, float fill,
                        const glm::vec4& color);

    std::string spritePath;
    std::shared_ptr<Sprite> sprite;
    bool spriteResolved = false;
};

}  // namespace Engine
