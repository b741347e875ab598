#include "game/devtools/AutoPlayer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CylinderBend.h"
#include "game/decoration/Guideline.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/Path.h"
#include "game/gameplay/CakeBox.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/navigation/LoadingShield.h"
#include "game/navigation/SceneManager.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/UIChestRoom.h"
#include "game/rewards/UIShop.h"
#include "game/screens/AdScreen.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIResult.h"
#include "game/tools/ShopManager.h"

namespace Orvo {

namespace {

constexpr int BOT_FINGER = 0;
/// The finger that taps buttons, apart from the one that draws.
constexpr int TAP_FINGER = 1;
/// Frames a press needs before the path has seen it begin.
constexpr int64_t PRESS_SETTLE_FRAMES = 3;
/// Where the bot's finger may rest, as fractions of the screen: the first one that no interface
/// element covers is used, as a player taps beside the buttons.
constexpr glm::vec2 FINGER_SPOTS[] = {{0.5f, 0.55f},  {0.5f, 0.35f}, {0.25f, 0.45f},
                                      {0.75f, 0.45f}, {0.5f, 0.75f}, {0.15f, 0.2f}};

/// Seconds between the samples of the time ahead.
constexpr float SAMPLE_TIME = 0.025f;

}  // namespace

glm::vec2 AutoPlayer::FreeSpot() {
    const glm::vec2 screen(static_cast<float>(Engine::Screen::width()),
                           static_cast<float>(Engine::Screen::height()));
    for (const glm::vec2 spot : FINGER_SPOTS) {
        if (!Engine::Input::IsPointerOverUI(spot * screen)) {
            return spot * screen;
        }
    }
    return FINGER_SPOTS[0] * screen;
}
/// The middle of `button` on the screen once it has fully grown into view and takes taps.
std::optional<glm::vec2> TapPoint(Engine::GameObject* button) {
    // Its own scale, which the pop-in animations grow; the canvas scales it to the screen.
    if (!button || !button->activeInHierarchy() || button->GetTransform()->localScale.x < 0.999f) {
        return std::nullopt;
    }
    auto* rect = button->GetComponent<Engine::RectTransform>();
    if (!rect || !button->GetComponent<Engine::Button>()) {
        return std::nullopt;
    }
    glm::vec2 corners[4];
    rect->GetScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

/// True when no screen change is under way and no shield covers the screens: a tap now
/// reaches what it is aimed at, as a player's would.
bool Uncovered() {
    const SceneManager* screens = SceneManager::Instance();
    const auto up = [](const auto& shield) {
        return shield && shield->GetGameObject()->activeInHierarchy();
    };
    return screens->IsSettled() && !up(screens->loadingShield) && !up(screens->popupShield);
}

/// The screen `id` when it is up.
template <class T>
T* OpenScreen(SceneID id) {
    auto* screen = dynamic_cast<T*>(SceneManager::Instance()->GetLoadedScene(id));
    return screen && screen->GetGameObject()->activeInHierarchy() ? screen : nullptr;
}

glm::vec2 AutoPlayer::PointAt(const std::vector<glm::vec2>& points, float d) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float m = glm::distance(points[i - 1], points[i]);
        if (d <= m && m > 0) {
            return points[i - 1] + (points[i] - points[i - 1]) * (d / m);
        }
        d -= m;
    }
    return points.empty() ? glm::vec2(0.0f) : points.back();
}

glm::vec3 AutoPlayer::PathPointToWorld(const Path& path, glm::vec2 point) {
    const glm::vec3 bent = CylinderBend::Point({point, 0}, path.GetSurfaceRadius());
    // The guideline is placed on the cake exactly as the path's drawings are.
    if (const Guideline* guideline = path.GetGuideline()) {
        return guideline->GetTransform()->TransformPoint(bent);
    }
    return path.GetTransform()->TransformPoint(glm::vec3{point, 0});
}

float AutoPlayer::ClosestApproach(const Path& path, float speed, const glm::vec3& obstacle,
                                  const glm::vec3& velocity) {
    const std::vector<glm::vec2>& points = path.GetPoints();
    float closest = std::numeric_limits<float>::max();
    for (float t = 0; t <= HORIZON + 1e-4f; t += SAMPLE_TIME) {
        const float d = std::min(path.GetLength(), path.GetTraveledDistance() + speed * t);
        const glm::vec3 bag = PathPointToWorld(path, PointAt(points, d));
        closest = std::min(closest, glm::distance(bag, obstacle + velocity * t));
    }
    return closest;
}

glm::vec3 AutoPlayer::VelocityOf(const Engine::Object& obstacle, const glm::vec3& position) {
    const float dt = Engine::Time::smoothDeltaTime();
    for (Tracked& t : tracked) {
        if (t.id == obstacle.GetId()) {
            const glm::vec3 velocity = dt > 0 ? (position - t.position) / dt : glm::vec3(0.0f);
            t.position = position;
            return velocity;
        }
    }
    if (tracked.size() < MAX_TRACKED) {
        tracked.push_back({obstacle.GetId(), position});
    }
    return glm::vec3(0.0f);
}

bool AutoPlayer::ShouldHold(const Path& path) {
    const CakeSurface* surface = path.GetSurface();
    if (!surface || path.GetPoints().size() < 2) {
        return true;
    }
    float moving = std::numeric_limits<float>::max();
    float waiting = moving;
    for (const Engine::Ref<Obstacle>& obstacle : surface->Obstacles()) {
        if (!obstacle || !obstacle->GetGameObject()->activeInHierarchy()) {
            continue;
        }
        const glm::vec3 at = obstacle->GetTransform()->GetPosition();
        const glm::vec3 velocity = VelocityOf(*obstacle, at);
        moving = std::min(moving, ClosestApproach(path, Config::DrawSpeed(), at, velocity));
        waiting = std::min(waiting, ClosestApproach(path, 0, at, velocity));
    }
    // Moving on is right when the way is clear, and when waiting would be hit sooner.
    return moving >= CLEARANCE || moving > waiting;
}

void AutoPlayer::Awake() {
    tracked.reserve(MAX_TRACKED);
}

bool AutoPlayer::TapWhenShown(Engine::GameObject* button) {
    const std::optional<glm::vec2> point = TapPoint(button);
    if (!point || !Uncovered()) {
        return false;
    }
    // Down now and up next frame: the interface clicks it unless something covers it, as it
    // does for a player.
    Engine::Input::PressFinger(TAP_FINGER, *point);
    tapping = true;
    return true;
}

void AutoPlayer::Update() {
    if (tapping) {
        Engine::Input::ReleaseFinger(TAP_FINGER);
        tapping = false;
        return;
    }
    if (Done() || WatchAd() || PlayRewardScreen() || Shop()) {
        return;
    }
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay) {
        return;
    }
    GameState* state = gameplay->StateManager().CurrentState();
    if (state == &gameplay->boxState) {
        DecorateBox(*gameplay);
        return;
    }
    if (gameplay == replaced.Get()) {
        return;  // the finished level is still being replaced, or its cake is being packed
    }
    if (state == &gameplay->initState) {
        betweenLevels = false;
        if (gameplay != skipFor.Get()) {
            skipFor = gameplay;
            skipAsked = false;
        }
        if (Done()) {
            return;
        }
        reported = false;
        tracked.clear();
        levelStartFrame = Engine::Time::frameCount();
        const SceneManager* screens = SceneManager::Instance();
        if (!screens->IsSettled()) {
            return;  // the home screen may still be on its way; starting now would leave it up
        }
        if (!screens->VisiblePopups().empty() || backDown) {
            PressBack(!backDown);  // a prompt (the rating request) is dismissed as a player would
            return;
        }
        if (TakeSkipOffer()) {
            return;
        }
        if (HomeScreenOpen()) {
            if (!fingerDown && (TakeGift() || GoShopping(*gameplay))) {
                return;
            }
            SetFinger(!fingerDown);  // taps beside its buttons, as a player starts a level
        } else {
            gameplay->Play();
        }
        return;
    }
    if (state == &gameplay->playState) {
        Steer();
        return;
    }
    const bool won = state == &gameplay->winState;
    if (!won && state != &gameplay->loseState) {
        return;
    }
    if (!reported) {
        SetFinger(false);
        FinishLevel(won);
        resultShownAt = Engine::Time::realtimeSinceStartup();
    } else if (Engine::Time::realtimeSinceStartup() - resultShownAt >= RESULT_PAUSE) {
        ReloadGameplay();
    }
}

bool AutoPlayer::PlayRewardScreen() {
    if (const auto* collection = OpenScreen<BoxCollection>(SceneID::BoxCollection)) {
        TapWhenShown(collection->nextButton.Get());  // a coin gift leaves by itself
        return true;
    }
    if (auto* gift = OpenScreen<GiftScene>(SceneID::Gift)) {
        if (!giftOpened) {
            giftOpened =
                TapWhenShown(gift->openButton ? gift->openButton->GetGameObject() : nullptr);
        } else if (gift->Amount() == 0) {
            // No video to watch: the player moves on.
            TapWhenShown(gift->nextButton ? gift->nextButton->GetGameObject() : nullptr);
        }
        return true;
    }
    giftOpened = false;
    if (const auto* room = OpenScreen<UIChestRoom>(SceneID::ChestRoom)) {
        PlayChestRoom(*room);
        return true;
    }
    keyVideoAsked = false;
    return false;
}

void AutoPlayer::PlayChestRoom(const UIChestRoom& room) {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now - chestTappedAt < CHEST_TAP_PAUSE) {
        return;
    }
    chestTappedAt = now;
    if (room.closeGroup && room.closeGroup->activeInHierarchy()) {
        TapWhenShown(room.closeGroup->Find("Continue"));
        return;
    }
    if (room.keyAmount > 0) {
        for (const auto& chest : room.chestArray) {
            if (chest && !chest->opened) {
                TapWhenShown(chest->GetGameObject());
                return;
            }
        }
    }
    if (room.watchAdsGroup && room.watchAdsGroup->activeInHierarchy()) {
        // One video; without keys after it the player moves on.
        TapWhenShown(room.watchAdsGroup->Find(keyVideoAsked ? "NoThanks" : "GetKeys"));
        keyVideoAsked = true;
    }
}

void AutoPlayer::DecorateBox(Gameplay& gameplay) {
    const CakeBox* box = gameplay.GetCakeBox();
    const CakeSurface* face = box ? box->surface.Get() : nullptr;
    if (face && !face->Finished()) {
        SetFinger(true);
        upgradeAsked = boxAnswered = false;
        return;
    }
    SetFinger(false);
    if (boxAnswered || !gameplay.upgradeBoxUI || !gameplay.upgradeBoxUI->activeInHierarchy()) {
        return;
    }
    // Every other box the bot asks for the upgrade; it declines when no video came.
    const bool wantsUpgrade = boxesDecorated % 2 == 0;
    if (wantsUpgrade && !upgradeAsked) {
        upgradeAsked = TapWhenShown(gameplay.upgradeButton.Get());
        return;
    }
    if (TapWhenShown(gameplay.continueButton.Get()) || TapWhenShown(gameplay.noUpgrade.Get())) {
        ++boxesDecorated;
        boxAnswered = true;
    }
}

bool AutoPlayer::TakeGift() {
    const auto* home = OpenScreen<UIHome>(SceneID::Home);
    return home && TapWhenShown(home->giftButton.Get());
}

bool AutoPlayer::GoShopping(Gameplay& gameplay) {
    const ShopManager* shop = ShopManager::Instance();
    const auto* home = OpenScreen<UIHome>(SceneID::Home);
    if (!home || &gameplay == shoppedFor.Get() || shop->AllUnlocked() || !shop->CanUnlock() ||
        !TapWhenShown(home->shopButton ? home->shopButton->GetGameObject() : nullptr)) {
        return false;
    }
    shoppedFor = &gameplay;
    unlockAsked = false;
    return true;
}

bool AutoPlayer::Shop() {
    const auto* shop = OpenScreen<UIShop>(SceneID::Shop);
    if (!shop) {
        return false;
    }
    if (!SceneManager::Instance()->IsSettled() || backDown) {
        PressBack(false);  // the shop is sliding, or the back key is to be lifted
        return true;
    }
    const Engine::Button* unlock = shop->unlockRandomButton.Get();
    const bool canAsk =
        unlock && unlock->interactable && unlock->GetGameObject()->activeInHierarchy();
    const Profile* profile = Profile::Instance();
    if (!unlockAsked) {
        unlockAsked = true;
        buysBefore = profile->BuyCount();
        if (canAsk && TapWhenShown(unlock->GetGameObject())) {
            return true;
        }
        buysBefore = -1;  // nothing to buy after all: straight out
    }
    if (profile->BuyCount() != buysBefore) {
        PressBack(true);  // the prize is bought and worn: back to the level
    }
    return true;
}

void AutoPlayer::Steer() {
    const Level* level = Gameplay::Instance()->GetLevel();
    const CakeSurface* surface = level ? level->CurrentSurface() : nullptr;
    const Path* path = surface ? surface->CurrentPath() : nullptr;
    const bool hold = path && ShouldHold(*path);
    // A press that the play area never saw (it came down on an interface element, or before
    // play began) is lifted so that the next frame presses afresh.
    const bool unseen = fingerDown && !Path::Input().touched &&
                        Engine::Time::frameCount() - pressedAt > PRESS_SETTLE_FRAMES;
    SetFinger(hold && !unseen);
}

bool AutoPlayer::HomeScreenOpen() {
    const SceneBase* home = SceneManager::Instance()->GetLoadedScene(SceneID::Home);
    return home && home->GetGameObject()->activeInHierarchy();
}

bool AutoPlayer::TakeSkipOffer() {
    // Only a level lost twice in a row is skipped, so autoplay still proves every level
    // winnable; the skip is a rewarded video, watched to its end.
    if (skipAsked || GameplayScene::LossesInARow(Profile::Instance()->Level()) < 2) {
        return false;
    }
    auto* scene =
        dynamic_cast<GameplayScene*>(SceneManager::Instance()->GetLoadedScene(SceneID::Gameplay));
    Engine::Button* skip = scene ? scene->skipButton.Get() : nullptr;
    if (!skip) {
        return false;
    }
    skipAsked = TapWhenShown(skip->GetGameObject());
    return skipAsked;
}

bool AutoPlayer::WatchAd() {
    const AdScreen* ad = AdScreen::Showing();
    if (!ad) {
        return false;
    }
    // Watched to its end, then closed with the back key as a player would.
    SetFinger(false);
    if (const bool press = ad->Ended() && ad->CanClose() && !backDown; press != backDown) {
        PressBack(press);
    }
    return true;
}

void AutoPlayer::PressBack(bool down) {
    backDown = down;
    if (down) {
        Engine::Input::PressKey(Engine::Key::Back);
    } else {
        Engine::Input::ReleaseKey(Engine::Key::Back);
    }
}

void AutoPlayer::SetFinger(bool down) {
    if (down == fingerDown) {
        return;
    }
    fingerDown = down;
    if (down) {
        pressedAt = Engine::Time::frameCount();
        Engine::Input::PressFinger(BOT_FINGER, FreeSpot());
    } else {
        Engine::Input::ReleaseFinger(BOT_FINGER);
    }
}

void AutoPlayer::FinishLevel(bool won) {
    const Gameplay* gameplay = Gameplay::Instance();
    AutoPlayResult result;
    // A win has already moved the profile on to the next level.
    result.level = Profile::Instance()->Level() - (won ? 1 : 0);
    result.name = gameplay->GetLevel() ? gameplay->GetLevel()->GetGameObject()->GetName() : "";
    result.won = won;
    result.frames = Engine::Time::frameCount() - levelStartFrame;
    result.hits = gameplay->FailCount();
    reported = true;
    betweenLevels = true;
    ++finishedLevels;
    if (onLevel) {
        onLevel(result);
    } else {
        Engine::Log::Info("AUTOPLAY: level {} {} {} frames={} hits={}", result.level, result.name,
                          won ? "won" : "lost", result.frames, result.hits);
    }
}

void AutoPlayer::ReloadGameplay() {
    Gameplay* gameplay = Gameplay::Instance();
    // With the result screen up, go on as a player does: its button leads to the next level.
    if (const auto* result = OpenScreen<UIResult>(SceneID::Result)) {
        for (const Engine::Ref<Engine::Button>& button :
             {result->nextButton, result->restartButton}) {
            if (button && TapWhenShown(button->GetGameObject())) {
                replaced = gameplay;
                return;
            }
        }
        return;  // its buttons are still growing into view
    }
    replaced = gameplay;
    Engine::Scene* own = gameplay->GetGameObject()->GetScene();
    if (own->GetName() != GameplaySceneBuilder::SCENE_NAME) {
        // The scene manager adopted the screen: it rebuilds it as the result screen would.
        SceneManager::Instance()->ReloadScene(SceneID::Gameplay);
        return;
    }
    Engine::SceneRuntime& runtime = Engine::SceneRuntime::Current();
    runtime.UnloadSceneAsync(own)->completed = [&runtime](Engine::Scene*) {
        runtime.LoadSceneAsync(GameplaySceneBuilder::SCENE_NAME, Engine::LoadSceneMode::Additive);
    };
}

}  // namespace Orvo
