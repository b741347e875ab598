/*
 * Runs the gift screen from its entrance to the next level. OnEnable pops the controls up and
 * schedules the skip button; Open plays the video and, once it was watched, starts the RewardGems
 * routine, which opens the box, flies the gems and credits the coins. Both the skip button and the
 * routine end in Close. `opening` bars a second prize and the late skip button, and `finished`
 * bars a second exit.
 */
#include "game/rewards/GiftScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/Profile.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/rewards/GemBurst.h"
#include "game/rewards/RewardExit.h"
#include "game/rewards/RewardStage.h"
#include "game/services/Ads.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using Engine::Ease;
using Engine::TransformTweens;
using Engine::WaitSeconds;

// Starts from zero whatever the scale was, so a control can be popped up again after Shrink. A
// missing control is passed over.
void PopUp(Engine::Transform* t, float scale) {
    if (t) {
        t->localScale = glm::vec3(0);
        TransformTweens::Scale(t, scale, 0.5f).SetEase(Ease::OutBack);
    }
}

void Shrink(Engine::Transform* t) {
    if (t) {
        TransformTweens::Scale(t, 0, 0.5f).SetEase(Ease::InBack);
    }
}

}  // namespace

void GiftScene::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("gem", gem);
    v.Field("gemReward", gemReward);
    v.Field("giftBox", giftBox);
    v.Field("openFx", openFx);
    v.Field("cam", cam);
    v.Field("openButton", openButton);
    v.Field("nextButton", nextButton);
    v.Field("giftText", giftText);
    v.Field("giftCaption", giftCaption);
}

void GiftScene::OnEnable() {
    finished = false;
    SceneManager::Instance()->HideLoading();
    PopUp(openButton.Get(), 1);
    PopUp(giftBox.Get(), 0.5f);
    PopUp(giftText.Get(), 1);
    ScreenWidgets::SetShown(nextButton ? nextButton->GetGameObject() : nullptr, false);
    // The callbacks hold a Ref and test it, because the scene may be gone by the time they run.
    Engine::Ref<GiftScene> self(this);
    Engine::Tweens::DelayedCall(NEXT_DELAY, [self] {
        // Once the coins are on their way, leaving early would lose them.
        if (self && self->nextButton && !self->opening) {
            self->nextButton->GetGameObject()->SetActive(true);
            PopUp(self->nextButton.Get(), 1);
        }
    }).SetTarget(this);
}

int GiftScene::DrawAmount() {
    // The index must stay within 0 to 2, the slots of AMOUNTS.
    return AMOUNTS[Engine::Random::Range(0, 3)];
}

void GiftScene::Open() {
    if (opening || finished) {
        return;  // the coins are on their way
    }
    Engine::Ref<GiftScene> self(this);
    Ads::Instance()->ShowRewardedVideo("RandomGift", [self](RewardedVideoState state) {
        // `opening` is tested again because it is set only here: two taps before the video reports
        // back both pass the check at the top, and just the first result may pay.
        if (state == RewardedVideoState::Watched && self && !self->opening) {
            self->opening = true;
            Engine::RoutineScheduler::Current().Start(self.Get(), self->RewardGems(DrawAmount()));
        }
    });
}

Engine::Routine GiftScene::RewardGems(int coins) {
    ScreenWidgets::SetShown(nextButton ? nextButton->GetGameObject() : nullptr, false);
    Shrink(openButton.Get());
    Shrink(giftText.Get());
    UIGlobal::HideCoinInfo();
    ScreenWidgets::SetShown(gemReward ? gemReward->GetGameObject() : nullptr, false);
    co_await WaitSeconds(1);

    Shrink(giftBox.Get());
    Engine::ParticleSystem::PlayAll(openFx.Get());
    // Matches the half second of Shrink, so the box is switched off only when it has shrunk away.
    co_await WaitSeconds(0.5f);

    if (giftBox) {
        giftBox->GetGameObject()->SetActive(false);
    }
    Engine::Transform* holder = gemReward.Get();
    if (holder && gem) {
        holder->GetGameObject()->SetActive(true);
        GemBurst::Burst(*gem.Get(), holder, UI_LAYER);
    }
    RewardStage::NamePrize(giftCaption.Get(), coins);
    PopUp(giftText.Get(), 1);
    // The longest burst move takes 0.7 s, so the flight does not start while a burst still drives
    // the same positions.
    co_await WaitSeconds(0.7f);

    UIGlobal::ShowCoinInfo();
    // Stays 0 without a holder or camera; the coins are then credited with no flight.
    float flight = 0;
    // Read again from the Ref, since the holder may have gone during the wait.
    if ((holder = gemReward.Get()) && cam) {
        const float depth = holder->GetPosition().z - cam->GetTransform()->GetPosition().z;
        GemBurst::FlyToCounter(holder, GemBurst::CounterPoint(depth, *cam.Get()), coins);
        flight = GemBurst::FlightSeconds(holder);
    }
    co_await WaitSeconds(flight);

    Profile* profile = Profile::Instance();
    amount = coins;
    // Credited after the flight, because the landing gems show the profile's coins plus their own
    // count. From 500 coins with a prize of 150, the counter climbs to 520 gem by gem and then
    // jumps to 650.
    profile->AddCoins(coins);
    UIGlobal::ShowCoinAmount(profile->CoinAmount());
    co_await WaitSeconds(1);
    UIGlobal::HideCoinInfo();
    Close();
}

void GiftScene::Close() {
    // Without this guard a second call would start the ad and the scene change again.
    if (finished) {
        return;
    }
    finished = true;
    RewardExit::Leave(SceneID::Gift, SceneID::Gameplay);
}

}  // namespace Orvo
