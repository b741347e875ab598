/*
 * Supplies the common parts of the reward scenes: props loaded from prefabs, the camera with its
 * light, hidden holders, the gem template, the interface canvas and the wording of a prize. The
 * scene builders call the makers once while they set up a root, and NamePrize serves later, when a
 * prize is known. The objects are made under the parent passed in, so they belong to that scene's
 * tree.
 */
#include "game/rewards/RewardStage.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/decoration/ViewFit.h"
#include "game/navigation/ScreenLayers.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

using Engine::CreateGameObject;
using Engine::GameObject;

GameObject* RewardStage::Prop(GameObject* parent, const char* path, const glm::vec3& position) {
    std::shared_ptr<Engine::Prefab> prefab = Engine::Resources::LoadPrefab(path);
    if (!prefab) {
        return nullptr;  // Resources has logged it; the scene goes on without the prop
    }
    GameObject* copy = Engine::Instantiate(*prefab->Root(), parent);
    // A local position, so it counts from the parent; BoxFx placed under the shop's sample moves
    // along with it.
    copy->GetTransform()->localPosition = position;
    return copy;
}

Engine::Camera* RewardStage::MakeView(GameObject* root) {
    GameObject* eye = CreateGameObject("Camera", root);
    eye->GetTransform()->localPosition = EYE;
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50;
    // ViewFit gets the same angle as the camera, so change the two together.
    eye->AddComponent<ViewFit>()->fieldOfView = camera->fieldOfView;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 40;
    camera->backgroundColor = BACKGROUND;
    GameObject* lamp = CreateGameObject("Light", root);
    lamp->GetTransform()->SetLocalEulerAngles({40, -25, 0});
    auto* light = lamp->AddComponent<Engine::Light>();
    light->color = {1, 0.96f, 0.9f, 1};
    light->intensity = 0.85f;
    light->ambientColor = {0.5f, 0.46f, 0.47f, 1};
    return camera;
}

Engine::Transform* RewardStage::Holder(GameObject* root, const char* name,
                                       const glm::vec3& position) {
    GameObject* holder = CreateGameObject(name, root);
    holder->GetTransform()->localPosition = position;
    // Whoever shows the reward must switch the holder on, or its children stay unseen; GiftScene
    // does so just before the burst.
    holder->SetActive(false);
    return holder->GetTransform();
}

GameObject* RewardStage::GemTemplate(GameObject* root) {
    GameObject* gem = Prop(root, GEM, {0, -20, 0});
    if (gem) {
        // Inactive, so the template itself is not drawn; GemBurst switches on the copies. The
        // result is null when the prefab is missing, and callers must test it.
        gem->SetActive(false);
    }
    return gem;
}

GameObject* RewardStage::Canvas(GameObject* root) {
    GameObject* canvas = CreateGameObject("Interface", root);
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>()->sortOrder = ScreenLayers::SCENES;
    return canvas;
}

void RewardStage::NamePrize(Engine::Text* label, int coins) {
    if (!label) {
        return;
    }
    // Zero or less counts as a prize without coins: 150 fills the number into "plus_coins", 0
    // shows "new_piping_bag".
    if (coins > 0) {
        ScreenWidgets::Localize(label, "plus_coins", std::to_string(coins));
    } else {
        ScreenWidgets::Localize(label, "new_piping_bag");
    }
}

}  // namespace Orvo
