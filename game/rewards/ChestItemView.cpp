/*
 * Carries a chest from closed to open. Init stores the room's callback, a tap reaches it through
 * Open, and the room answers with SetItem and then OpenEffect. That order matters: SetItem puts
 * the closed picture back, so after OpenEffect it would hide the prize while `opened` stays true.
 */
#include "game/rewards/ChestItemView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Utils.h"
#include "game/presentation/SoundManager.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/RewardStage.h"
#include "game/tools/CharacterSkin.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

using W = ScreenWidgets;

void ChestItemView::VisitFields(Engine::FieldVisitor& v) {
    v.Field("prizeText", prizeText);
    v.Field("skinImage", skinImage);
    v.Field("OpenedGO", OpenedGO);
    v.Field("DefaultGO", DefaultGO);
    v.Field("particle", particle);
    v.Field("bestGroup", bestGroup);
    v.Field("opened", opened);
}

void ChestItemView::Init(std::function<void(ChestItemView*)> openAction) {
    OpenAction = std::move(openAction);
}

void ChestItemView::Open() {
    // `opened` is set in OpenEffect, not here, so a chest the room does not open can be tapped
    // again. Before Init a tap does nothing.
    if (!opened && OpenAction) {
        OpenAction(this);
    }
}

void ChestItemView::SetItem(const RewardItem& item) {
    W::SetShown(OpenedGO.Get(), false);
    W::SetShown(DefaultGO.Get(), true);
    RewardStage::NamePrize(prizeText.Get(), item.diamond);
    W::SetShown(skinImage.Get(), item.IsSkin());
    // A skin is highlighted whatever its coins; otherwise 100 coins are enough and 99 are not.
    W::SetShown(bestGroup.Get(), item.IsSkin() || item.diamond >= HIGHLIGHT_COINS);
    const CharacterSkin* skin =
        item.IsSkin() ? ShopManager::Instance()->GetCharacterSkin(item.skinId) : nullptr;
    // If the skin is unknown, the image keeps the sprite it had.
    if (skin && skinImage) {
        W::SetSprite(skinImage.Get(), ("Sprites/" + skin->image).c_str());
    }
}

void ChestItemView::OpenEffect() {
    W::SetShown(OpenedGO.Get(), true);
    W::SetShown(DefaultGO.Get(), false);
    if (Engine::GameObject* lid = OpenedGO.Get()) {
        Engine::Transform* t = lid->GetTransform();
        // Starts the opened picture turned by 70 degrees and swings it to 0, slightly past it and
        // back.
        t->SetLocalEulerAngles({0, 70, 0});
        Engine::TransformTweens::LocalRotate(t, glm::vec3(0), 0.5f).SetEase(Engine::Ease::OutBack);
    }
    Engine::ParticleSystem::PlayAll(particle.Get());
    opened = true;
    SoundManager::Instance()->PlaySFX("choose_award");
    Utils::Instance()->VibrateLight();
}

}  // namespace Orvo
