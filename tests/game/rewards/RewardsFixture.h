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
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ScriptedAdClient.h"

namespace RewardTests {

/// The rewarded videos asked for so far, by place, as the ads logged them (analytics is not
/// ready in these runs, so its queue holds every event).
inline std::vector<std::string> AskedPlaces() {
    std::vector<std::string> places;
    for (const auto& e : Orvo::Analytics::Instance()->QueuedAnalyticsEvents()) {
        if (e.name == "ad_rw_clicked" && !e.parameters.empty()) {
            places.push_back(e.parameters[0].value);
        }
    }
    return places;
}

/// The real gameplay, box collection, gift and chest room scenes over the shipped boxes and
/// props; the home and result screens are recorders and the ads are scripted.
class RewardsTest : public GameplayTests::GameplayTest {
protected:
    RewardsTest() {
        InstallServices();
        WriteLevel("L0", GameplayTests::TwoFaceLevel());
        WriteLevelList({"L0"});
    }

    void InstallServices() override {
        auto scripted = std::make_unique<TestSupport::ScriptedAdClient>();
        scripted->outcome = Orvo::RewardedVideoState::NotReady;
        ads = scripted.get();
        Orvo::AdClient::Set(std::move(scripted));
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

    TestSupport::ScriptedAdClient* ads = nullptr;
};

}  // namespace RewardTests
