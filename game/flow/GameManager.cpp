/*
 * Runs the start-up sequence in two strands. Init asks for the frame rate, begins the dependency
 * check, initialises the social client and schedules the gameplay scene without waiting for the
 * check. The result comes back later through the main-thread queue to OnDependenciesChecked, which
 * starts the configuration and applies the analytics settings.
 */
#include "game/flow/GameManager.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/data/Config.h"
#include "game/navigation/SceneManager.h"
#include "game/services/SocialClient.h"

namespace Orvo {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

}  // namespace

void GameManager::Init() {
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // The check completes on a worker thread; its continuation touches services and the
    // scene, so it is carried over to the main thread, which drains the queue every frame.
    Engine::Ref<GameManager> self(this);
    AnalyticsClient::Get().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        Engine::MainThreadQueue::Main().Post([self, status] {
            // The component can be gone by the time the queue runs this; Get then gives null and
            // the result is dropped.
            if (GameManager* manager = self.Get()) {
                manager->OnDependenciesChecked(status);
            }
        });
    });
    SocialClient::Get().Init();
    StartGame();
}

// A status other than Available leaves configuration and analytics unstarted here, while the
// gameplay scene still opens.
void GameManager::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        return;
    }
    Config::Instance()->Init();
    AnalyticsClient& analytics = AnalyticsClient::Get();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty(AnalyticsClient::USER_PROPERTY_SIGN_UP_METHOD, "Google");
    analytics.SetUserId(Engine::Device::Get().GetDeviceId());
    // Comes last, so that the settings above are made before this call reports analytics as ready.
    Analytics::MarkReady();
}

void GameManager::StartGame() {
    Engine::RoutineScheduler::Current().Start(this, LoadGame());
}

Engine::Routine GameManager::LoadGame() {
    co_await Engine::WaitFrame();
    SceneManager::Instance()->OpenScene(SceneID::Gameplay, {}, SceneOpenType::Additive);
}

}  // namespace Orvo
