/*
 * Lays out the newest boxes of the player's current set, then either offers the next button or
 * turns a full set into a gift. OnEnable starts LayOut, which hands a full set to the CollectGift
 * routine; TakeGift chooses there, and RewardPen or RewardGems shows the result. A skin enters the
 * profile before it is shown, coins after their flight. Abandon, Close and OnEnable share
 * `finished`, so that the screen is left once.
 */
#include "game/rewards/BoxCollection.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeSurface.h"
#include "game/gameplay/CakeBox.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/rewards/GemBurst.h"
#include "game/rewards/RewardExit.h"
#include "game/rewards/RewardStage.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/ShopData.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using Engine::Ease;
using Engine::TransformTweens;
using Engine::WaitSeconds;

/// The skins' bags lie along z; turned up, the won one is seen from the side, nozzle down.
constexpr glm::vec3 PEN_TURN{90, 0, 0};

/// Gives `renderer` a material of its own coloured `from`, then fades its opacity to `alpha`.
void Fade(Engine::MeshRenderer* renderer, Engine::Color from, float alpha, float duration) {
    if (!renderer || !renderer->GetMaterial()) {
        return;
    }
    // The fade works on a copy, because other renderers may share the original and would fade
    // along with this one.
    auto material = std::make_shared<Engine::Material>(*renderer->GetMaterial());
    material->SetColor(from);
    renderer->SetMaterial(material);
    // Shown after the start colour is in place; both callers start at alpha 0, so nothing flashes
    // up before the tween.
    renderer->GetGameObject()->SetActive(true);
    // Held weakly, so the tween does not keep the material alive and its steps do nothing once it
    // is gone.
    std::weak_ptr<Engine::Material> faded = material;
    Engine::Tweens::Value(from.a, alpha, duration, [faded, from](float a) {
        if (auto m = faded.lock()) {
            m->SetColor({from.r, from.g, from.b, a});
        }
    }).SetTarget(renderer);
}

}  // namespace

void BoxCollection::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("shelves", shelves);
    v.Field("animator", animator);
    v.Field("dark", dark);
    v.Field("nextButton", nextButton);
    v.Field("gem", gem);
    v.Field("gemReward", gemReward);
    v.Field("boxFx", boxFx);
    v.Field("rewardFx", rewardFx);
    v.Field("penReward", penReward);
    v.Field("shine", shine);
    v.Field("camera", camera);
    v.Field("title", title);
    v.Field("prize", prize);
}

// A missing catalogue, entry or material ends in the default brush material. The next button stays
// hidden until LayOut or RewardPen shows it.
void BoxCollection::Awake() {
    catalogue = ShopManager::Instance()->Data();
    const CharacterSkin* skin = catalogue ? catalogue->At(ShopData::BOX_SKIN) : nullptr;
    BrushMaterial* material = skin ? skin->GetBrushMaterial() : nullptr;
    Brush::SetMaterial(material ? material : BrushMaterial::Default());
    ScreenWidgets::SetShown(nextButton.Get(), false);
}

// A later enabling lays out again only if no box was shelved and the screen was not left, so boxes
// are not doubled.
void BoxCollection::OnEnable() {
    if (shelved.empty() && !finished) {
        LayOut();
    }
}

// Extra shelves count too: one empty entry in a longer list fails the check. LayOut needs this
// before PlaceBox and PopIn index places 0 to 2.
bool BoxCollection::HasShelves() const {
    return shelves.size() >= SET_SIZE &&
           std::all_of(shelves.begin(), shelves.end(),
                       [](const Engine::Ref<Engine::Transform>& shelf) { return bool(shelf); });
}

void BoxCollection::Abandon() {
    Engine::Log::Error(
        "BOXES: Rewards/Shelf is missing or lacks its places; back to the home "
        "screen, the boxes kept");
    finished = true;
    Profile* profile = Profile::Instance();
    const size_t owned = profile->OwnedBoxCount();
    // TakeGift runs inside the condition, so just for a full set, and has already given the skin
    // when it returns one. With 4 boxes nothing is due; with 6 the gift is chosen here.
    if (owned > 0 && owned % SET_SIZE == 0 && !TakeGift()) {
        profile->AddCoins(GiftCoins());
    }
    RewardExit::Home(SceneID::BoxCollection);
}

void BoxCollection::LayOut() {
    SceneManager::Instance()->HideLoading();
    if (!HasShelves()) {
        Abandon();
        return;
    }
    Profile* profile = Profile::Instance();
    const size_t count = profile->OwnedBoxCount();
    // Zero must stop here, since count - 1 below would wrap round. From there 7 boxes give
    // `placed` 1, and 6 give 3, a full set.
    if (count == 0) {
        return;
    }
    // The current set is the newest boxes; the list always holds them unless an edited
    // record counts boxes it does not list, whose places then stay empty.
    const size_t placed = (count - 1) % SET_SIZE + 1;
    const std::vector<BoxItem>& listed = profile->OwnedBoxes();
    const auto shown = static_cast<ptrdiff_t>(std::min(placed, listed.size()));
    // The last `shown` entries in list order. If 3 places are due but 2 boxes are listed, the loop
    // fills places 1 and 2 and leaves 0 empty.
    const std::vector<BoxItem> set(listed.end() - shown, listed.end());
    CakeBox* newest = nullptr;
    for (size_t i = 0; i < set.size(); ++i) {
        if (CakeBox* box = PlaceBox(set[i].name, set[i].upgraded, placed - set.size() + i)) {
            newest = box;
        }
    }
    if (newest) {
        PopIn(newest, placed - 1);
    }
    if (placed == SET_SIZE) {
        Engine::RoutineScheduler::Current().Start(this, CollectGift());
        return;
    }
    Engine::Ref<Engine::GameObject> next = nextButton;
    Engine::Tweens::DelayedCall(2, [next] {
        ScreenWidgets::SetShown(next.Get(), true);
    }).SetTarget(this);
}

// Clones the box prefab under this object and sets it just above shelf `place`, which the caller
// keeps within `shelves`. Null means nothing was built or added to `shelved`.
CakeBox* BoxCollection::PlaceBox(const std::string& name, bool upgraded, size_t place) {
    const std::shared_ptr<Engine::Prefab> templ = Engine::Resources::LoadPrefab("Boxes/" + name);
    const CakeBox* source = templ ? templ->Root()->GetComponent<CakeBox>() : nullptr;
    Engine::Transform* shelf = shelves[place].Get();
    if (!source || !shelf) {
        Engine::Log::Error("BOXES: Boxes/{} is no cake box or has no shelf; its place stays empty",
                           name);
        return nullptr;
    }
    CakeBox* box = Engine::Instantiate(*source, GetGameObject());
    Engine::Transform* t = box->GetTransform();
    t->localScale = glm::vec3(BOX_SCALE);
    t->localPosition = shelf->GetPosition() + glm::vec3(0, 0.1f, 0);
    if (CakeSurface* face = box->surface.Get()) {
        face->Init(true, false);
    }
    box->Init(upgraded);
    shelved.emplace_back(box);
    return box;
}

// The scale set by PlaceBox is zeroed at once, so the box stays unseen until the delayed call
// grows it back to BOX_SCALE with its burst.
void BoxCollection::PopIn(CakeBox* newest, size_t place) {
    newest->GetTransform()->localScale = glm::vec3(0);
    Engine::Ref<Engine::Transform> box(newest->GetTransform());
    Engine::Ref<Engine::GameObject> fx = boxFx;
    const glm::vec3 at = shelves[place]->GetPosition() + glm::vec3(0, 0.35f, 1);
    Engine::Tweens::DelayedCall(0.5f, [box, fx, at] {
        if (box) {
            TransformTweens::Scale(box.Get(), BOX_SCALE, 0.5f).SetEase(Ease::OutBack);
        }
        if (fx) {
            fx->GetTransform()->localPosition = at;
            Engine::ParticleSystem::PlayAll(fx.Get());
        }
    }).SetTarget(this);
}

// Adding the gift to the profile is left to the callers. 3 boxes bring FIRST_GIFT_SKIN unless it
// is owned, 6 and 12 bring 150 coins, and 9 brings 200 coins if the skin amount is above 2,
// otherwise a drawn skin or, with none to draw, 150 coins.
BoxGift BoxCollection::ChooseGift(size_t ownedBoxes, const ShopData* catalogue, Profile& profile) {
    const auto anySkin = [&profile]() -> BoxGift {
        if (std::optional<size_t> skin = profile.RandomizeRewardedSkin()) {
            return {skin, 0};
        }
        return {std::nullopt, SMALL_COIN_GIFT};
    };
    const size_t skins = catalogue ? catalogue->SkinCount() : 0;
    if (ownedBoxes < 2 * SET_SIZE) {
        // Also covers a null catalogue: it counts as no skins, so SkinId is not reached.
        if (skins <= ShopData::FIRST_GIFT_SKIN) {
            return {std::nullopt, SMALL_COIN_GIFT};
        }
        if (!profile.CharacterSkinOwned(catalogue->SkinId(ShopData::FIRST_GIFT_SKIN))) {
            return {ShopData::FIRST_GIFT_SKIN, 0};
        }
        return anySkin();
    }
    const size_t set = ownedBoxes / SET_SIZE;
    if (set % 2 == 0) {
        return {std::nullopt, SMALL_COIN_GIFT};
    }
    if (profile.CharacterSkinAmount() > 2) {
        return {std::nullopt, LARGE_COIN_GIFT};
    }
    return anySkin();
}

// Runs in timed steps: 2 s before the shelf unit closes, then 0.5 s each for the closing, the jump
// and the shrinking. The gift is thus taken about 3.5 s in.
Engine::Routine BoxCollection::CollectGift() {
    UIGlobal::HideCoinInfo();
    ScreenWidgets::SetShown(gemReward.Get(), false);
    ScreenWidgets::SetShown(penReward.Get(), false);
    co_await WaitSeconds(2);

    Engine::Animator* unit = animator.Get();
    if (unit) {
        unit->SetTrigger("stop");
    }
    co_await WaitSeconds(0.5f);

    Fade(dark.Get(), {0, 0, 0, 0}, 0.7f, 0.5f);
    if (unit) {
        TransformTweens::LocalJump(unit->GetTransform(), {0, 0, -10}, 3, 1, 0.5f);
    }
    co_await WaitSeconds(0.5f);

    // Read again from the Ref, in case the shelf unit went away during the wait.
    if ((unit = animator.Get())) {
        unit->Stop();
        TransformTweens::Scale(unit->GetTransform(), 0, 0.5f).SetEase(Ease::InBack);
    }
    ClearShelf();
    Engine::ParticleSystem::PlayAll(rewardFx.Get());
    co_await WaitSeconds(0.5f);

    if ((unit = animator.Get())) {
        unit->GetGameObject()->SetActive(false);
    }
    for (const Engine::Ref<CakeBox>& box : shelved) {
        ScreenWidgets::SetShown(box.Get(), false);
    }
    if (const CharacterSkin* skin = TakeGift()) {
        co_await RewardPen(skin->name);
    } else {
        co_await RewardGems(GiftCoins());
    }
}

// Starts the shrinking and returns at once; CollectGift waits out the half second before it hides
// the boxes.
void BoxCollection::ClearShelf() {
    for (const Engine::Ref<CakeBox>& box : shelved) {
        if (box) {
            TransformTweens::Scale(box->GetTransform(), 0, 0.5f).SetEase(Ease::InBack);
        }
    }
    ScreenWidgets::SetShown(title.Get(), false);
}

// The label's parent is what appears and grows, so the label must have one. RewardPen passes 0
// coins for a skin.
void BoxCollection::ShowPrize(int coins) {
    if (Engine::Text* label = prize.Get()) {
        RewardStage::NamePrize(label, coins);
        Engine::Transform* holder = label->GetTransform()->GetParent();
        holder->GetGameObject()->SetActive(true);
        holder->localScale = glm::vec3(0);
        TransformTweens::Scale(holder, 1, 0.5f).SetEase(Ease::OutBack);
    }
}

// The choice is made before the skin is added, as it depends on what is owned at that moment. It
// is kept in `gift`, which GiftCoins reads, so this has to run first.
const CharacterSkin* BoxCollection::TakeGift() {
    Profile* profile = Profile::Instance();
    gift = ChooseGift(profile->OwnedBoxCount(), catalogue, *profile);
    const CharacterSkin* skin = gift->skin && catalogue ? catalogue->At(*gift->skin) : nullptr;
    if (skin) {
        profile->AddCharacterSkin(skin->id);
        profile->SetCharacterSkinName(skin->id);
    }
    return skin;
}

// A skin gift carries 0 coins; if its catalogue entry was missing, this yields 150 instead of
// nothing.
int BoxCollection::GiftCoins() const {
    return gift && gift->coins > 0 ? gift->coins : SMALL_COIN_GIFT;
}

// Ends by showing the next button, where RewardGems closes by itself. `name` is taken by value, so
// the routine holds its own copy while suspended.
Engine::Routine BoxCollection::RewardPen(std::string name) {
    Fade(shine.Get(), {1, 1, 1, 0}, 0.35f, 0.5f);
    if (Engine::Transform* holder = penReward.Get()) {
        holder->GetGameObject()->SetActive(true);
        if (auto skin = Engine::Resources::LoadPrefab("PastrySkins/" + name)) {
            Engine::Transform* bag =
                Engine::Instantiate(*skin->Root(), holder->GetGameObject())->GetTransform();
            bag->localScale = glm::vec3(PEN_SCALE);
            bag->SetLocalEulerAngles(PEN_TURN);
        }
        holder->localScale = glm::vec3(0);
        TransformTweens::Scale(holder, 1, 0.5f).SetEase(Ease::OutBack);
    }
    ShowPrize(0);
    co_await WaitSeconds(2);
    ScreenWidgets::SetShown(nextButton.Get(), true);
}

// The coins are credited after the flight and before Close, so the counter changes once they have
// arrived and then shows the new total.
Engine::Routine BoxCollection::RewardGems(int amount) {
    Engine::Transform* holder = gemReward.Get();
    if (holder && gem) {
        holder->GetGameObject()->SetActive(true);
        GemBurst::Burst(*gem.Get(), holder, -1);
    }
    ShowPrize(amount);
    co_await WaitSeconds(0.7f);

    UIGlobal::ShowCoinInfo();
    // Stays 0 if the holder, the dark backdrop or the camera is missing; the coins are then paid
    // without a flight.
    float flight = 0;
    if ((holder = gemReward.Get()) && dark && camera) {
        const float depth =
            dark->GetTransform()->GetPosition().z - camera->GetTransform()->GetPosition().z;
        GemBurst::FlyToCounter(holder, GemBurst::CounterPoint(depth, *camera.Get()), amount);
        flight = GemBurst::FlightSeconds(holder);
    }
    co_await WaitSeconds(flight);

    Profile* profile = Profile::Instance();
    profile->AddCoins(amount);
    UIGlobal::ShowCoinAmount(profile->CoinAmount());
    co_await WaitSeconds(1);
    UIGlobal::HideCoinInfo();
    Close();
}

// Reached from the next button and from RewardGems; the first call sets `finished`, and later ones
// return before a second exit is started.
void BoxCollection::Close() {
    if (finished) {
        return;
    }
    finished = true;
    ScreenWidgets::SetShown(nextButton.Get(), false);
    RewardExit::Leave(SceneID::BoxCollection,
                      RewardExit::AfterRewards(Profile::Instance()->KeyAmount(), CHEST_ROOM_KEYS));
}

}  // namespace Orvo
