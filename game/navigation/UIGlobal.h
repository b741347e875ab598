#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/navigation/SceneBase.h"

namespace Orvo {

/// The coin counter overlay: a panel at the top of the screen that any screen slides in or
/// out with one static call. The overlay scene opens on the first such call and then stays.
class UIGlobal : public Scene {
public:
    static constexpr glm::vec2 SHOWN_POSITION{0, 0};
    static constexpr glm::vec2 HIDDEN_POSITION{0, 150};
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr float SCENE_ANIMATION_TIME = 0.3f;

    Engine::Ref<Engine::Text> coinText;
    Engine::Ref<Engine::Text> coinTextShadow;
    Engine::Ref<Engine::RectTransform> coinTransform;
    Engine::Ref<Engine::RectTransform> coinAnimTarget;
    bool coinInfoVisible = false;
    bool animatingCoinInfo = false;

    /// Program-wide: the overlay scene opens once, and screens wish the counter in or out
    /// before the overlay exists.
    struct Overlay {
        /// The overlay scene was asked for (or is up).
        bool initialized = false;
        /// The counter is wished in.
        bool showCoinInfo = false;
        Engine::Ref<UIGlobal> instance;
    };
    static Overlay& Shared();

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AnimateIn() override;
    void AnimateOut() override;

    static void ShowCoinInfo();
    static void HideCoinInfo();
    /// The same as ShowCoinInfo.
    static void s() { ShowCoinInfo(); }
    /// The same as HideCoinInfo.
    static void Hide() { HideCoinInfo(); }
    /// Shows `n` in the counter, with a light vibration tick.
    static void ShowCoinAmount(int n);
    /// Where flying coins should land: the target's world origin over the overlay's x scale.
    static glm::vec3 CoinAnimationTarget();

private:
    static void CheckInit();
    void OnCoinsChanged(const std::any&);
    void Refresh();
    void SetCoinText(int n);
    void Slide(bool in);
};

}  // namespace Orvo
