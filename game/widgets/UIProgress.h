#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// The level progress bar: this level's number, the next one's, and a fill that grows with
/// the decoration done.
class UIProgress : public Engine::Component {
public:
    /// Width of the fill at full progress.
    static constexpr float FULL_WIDTH = 280.0f;
    /// Progress from which the level counts as done and the end marker lights up.
    static constexpr float DONE = 0.99f;
    static constexpr float FADE_TIME = 0.5f;
    /// Distance of the bar's centre below the top of the screen, in canvas units.
    static constexpr float TOP_OFFSET = 190.0f;

    Engine::Ref<Engine::Text> leftText;
    Engine::Ref<Engine::Text> rightText;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Image> rightImage;
    Engine::Ref<Engine::RectTransform> fillRT;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    /// Builds the bar at the top of `canvas`: a rounded track between two numbered circles.
    static UIProgress* Create(Engine::GameObject* canvas);

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;

    /// Shows `percent` (0 to 1) of the level done.
    void SetProgress(float percent);
    /// Fades the bar out, then deactivates it.
    void Hide();
};

}  // namespace Orvo
