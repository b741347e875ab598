#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/navigation/SceneBase.h"

namespace Engine {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Orvo {

/// The free gift: a wrapped box that a rewarded video opens into 100, 150 or 200 coins; a
/// next button, shown after a few seconds, skips it. Either way the next level follows.
/// Opened from the home screen when Statistics says a gift is due.
class GiftScene final : public Scene {
public:
    /// The three amounts, equally likely.
    static constexpr int AMOUNTS[3] = {100, 150, 200};
    /// Real seconds before the next button appears.
    static constexpr float NEXT_DELAY = 3;
    /// The interface layer the gems are drawn on.
    static constexpr int UI_LAYER = 5;

    Engine::Ref<Engine::GameObject> gem;
    Engine::Ref<Engine::Transform> gemReward;
    Engine::Ref<Engine::Transform> giftBox;
    Engine::Ref<Engine::GameObject> openFx;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Transform> openButton;
    Engine::Ref<Engine::Transform> nextButton;
    /// The holder of the caption, which says "a gift" and then names the coins won.
    Engine::Ref<Engine::Transform> giftText;
    Engine::Ref<Engine::Text> giftCaption;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;

    /// The open button: a video, then the coins.
    void Open();
    /// The next button; also the end of the coins. Runs once.
    void Close();

    /// One of AMOUNTS drawn uniformly.
    static int DrawAmount();
    bool Finished() const { return finished; }
    /// Coins credited on this visit (0 before).
    int Amount() const { return amount; }

private:
    Engine::Routine RewardGems(int coins);

    bool finished = false;
    bool opening = false;
    int amount = 0;
};

}  // namespace Orvo
