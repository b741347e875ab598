#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace Engine {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Orvo {

/// The set every reward scene is built on: props seen straight on from EYE under a warm
/// light, holders for rewards that show later, and an interface canvas above the props.
class RewardStage {
public:
    static constexpr Engine::Color BACKGROUND{1.0f, 0.91f, 0.86f, 1};
    /// The props are seen straight on, so that the gems' flight to the counter is a plane move.
    static constexpr glm::vec3 EYE{0, 1.05f, -4};
    /// Depth of the dark backdrop and the gems' holder in front of it.
    static constexpr float DARK_Z = -1.2f;
    static constexpr float GEMS_Z = DARK_Z - 1;

    static constexpr const char* SHELF = "Rewards/Shelf";
    static constexpr const char* DARK = "Rewards/Dark";
    static constexpr const char* SHINE = "Rewards/Shine";
    static constexpr const char* GIFT_BOX = "Rewards/GiftBox";
    static constexpr const char* GEM = "Rewards/Gem";
    /// Every prop the reward screens stand on, for the content check.
    static constexpr const char* PROPS[] = {SHELF, DARK, SHINE, GIFT_BOX, GEM};

    /// A copy of the prefab at `path` under `parent` at `position`; nullptr when it is missing.
    static Engine::GameObject* Prop(Engine::GameObject* parent, const char* path,
                                    const glm::vec3& position);
    /// A camera looking along +z from EYE and a warm light from the upper left.
    static Engine::Camera* MakeView(Engine::GameObject* root);
    /// An empty holder switched off until its reward shows.
    static Engine::Transform* Holder(Engine::GameObject* root, const char* name,
                                     const glm::vec3& position);
    /// An inactive copy of the gem, the template of the flying coins.
    static Engine::GameObject* GemTemplate(Engine::GameObject* root);
    /// The scene's interface canvas, drawn at the scenes' sort order.
    static Engine::GameObject* Canvas(Engine::GameObject* root);
    /// Shows on `label` the prize won, in words: `coins` coins, or a new bag when none.
    static void NamePrize(Engine::Text* label, int coins);
};

}  // namespace Orvo
