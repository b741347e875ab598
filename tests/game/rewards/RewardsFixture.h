#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/data/Profile.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/services/AdsLink.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace RewardTests {

/// Ads that answer every rewarded video with `outcome` and count what was asked.
class ScriptedAds : public Orvo::AdsLink {
public:
    Orvo::RewardedVideoState outcome = Orvo::RewardedVideoState::NotReady;
    std::vector<std::string> places;
    int interstitials = 0;

    void ShowInterstitial(std::function<void()> onFinished) override {
        ++interstitials;
        onFinished();
    }
    void ShowRewardedVideo(std::string_view place,
                           std::function<void(Orvo::RewardedVideoState)> callback) override {
        places.emplace_back(place);
        callback(outcome);
    }
};

/// The real gameplay, box collection and gift scenes over the shipped boxes and props; the
/// home and result screens are recorders, the ads are scripted and a chest room stands in.
class RewardsTest : public GameplayTests::GameplayTest {
protected:
    RewardsTest() {
        Orvo::UIGlobal::ResetForTests();
        auto scripted = std::make_unique<ScriptedAds>();
        ads = scripted.get();
        Orvo::AdsLink::Set(std::move(scripted));
        Engine::SceneRuntime::RegisterSceneBuilder("ChestRoom", [](Engine::Scene&) {
            Engine::CreateGameObject("Chests")->AddComponent<Orvo::Scene>();
        });
        WriteLevel("L0", GameplayTests::TwoFaceLevel());
        WriteLevelList({"L0"});
    }

    ~RewardsTest() override {
        Engine::SceneRuntime::UnregisterSceneBuilder("ChestRoom");
        Orvo::AdsLink::Set(nullptr);
        Orvo::UIGlobal::ResetForTests();
    }

    /// Steps whole frames for `seconds` (game and real time run alike here).
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    static Orvo::SceneManager* Manager() { return Orvo::SceneManager::Instance(); }
    static bool IsOpen(Orvo::SceneID id) {
        const Orvo::SceneBase* scene = Manager()->GetLoadedScene(id);
        return scene && scene->GetGameObject()->activeInHierarchy();
    }
    template <class T>
    static T* Screen(Orvo::SceneID id) {
        return dynamic_cast<T*>(Manager()->GetLoadedScene(id));
    }
    /// Gives the profile `count` boxes, cycling through the shipped names.
    static void OwnBoxes(size_t count) {
        static const char* NAMES[] = {"Rose", "Mint", "Sky", "Lemon", "Lilac", "Peach"};
        for (size_t i = 0; i < count; ++i) {
            Orvo::Profile::Instance()->UnlockBox(NAMES[i % 6]);
        }
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static void Tap(Engine::GameObject* button) {
        ASSERT_TRUE(Shown(button));
        button->GetComponent<Engine::Button>()->onClick.Invoke();
    }

    ScriptedAds* ads = nullptr;
};

}  // namespace RewardTests
