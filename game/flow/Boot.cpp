#include "game/flow/Boot.h"

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/render/Display.h"
#include "engine/runtime/EngineTypes.h"
#include "game/academy/AcademyScenes.h"
#include "game/academy/AcademyTypes.h"
#include "game/data/Config.h"
#include "game/data/DataTypes.h"
#include "game/data/Preference.h"
#include "game/data/Profile.h"
#include "game/decoration/DecorationTypes.h"
#include "game/devtools/DevToolTypes.h"
#include "game/devtools/LevelSelect.h"
#include "game/devtools/UITuning.h"
#include "game/flow/GameManager.h"
#include "game/flow/StartupServices.h"
#include "game/frame/FrameTypes.h"
#include "game/frame/Utils.h"
#include "game/gameplay/GameplayScene.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/navigation/NavigationTypes.h"
#include "game/navigation/SceneID.h"
#include "game/navigation/SceneManager.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/SoundManager.h"
#include "game/rewards/RewardSceneBuilders.h"
#include "game/rewards/RewardTypes.h"
#include "game/screens/AdScreen.h"
#include "game/screens/ScreenBuilders.h"
#include "game/screens/ScreenTypes.h"
#include "game/services/Ads.h"
#include "game/services/AnalyticsClient.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/LocalAdClient.h"
#include "game/services/MiniXPromoManager.h"
#include "game/services/ServiceTypes.h"
#include "game/tools/ToolTypes.h"
#include "game/widgets/WidgetTypes.h"

namespace Orvo {
namespace {

// Each layer registers its own types, lowest first.
void RegisterGameTypes() {
    RegisterFrameTypes();
    RegisterDataTypes();
    RegisterServiceTypes();
    RegisterPresentationTypes();
    RegisterWidgetTypes();
    RegisterNavigationTypes();
    RegisterDecorationTypes();
    RegisterToolTypes();
    RegisterGameplayTypes();
    RegisterAcademyTypes();
    RegisterRewardTypes();
    RegisterScreenTypes();
    RegisterDevToolTypes();
    Engine::ComponentRegistry::Register<GameManager>("GameManager");
}

// The remote configuration's completion step sets an analytics property and starts the ads
// and the cross-promotion, all of which sit above it.
void InstallConfigHooks() {
    ConfigStartHooks hooks;
    hooks.setUserProperty = [](const std::string& name, const std::string& value) {
        AnalyticsClient::Get().SetUserProperty(name, value);
    };
    hooks.startAds = [](const std::string& appKey) { Ads::Instance()->Init(appKey); };
    hooks.startCrossPromotion = [](const std::string& address, int version) {
        MiniXPromoManager::Instance()->Init(address, version);
    };
    Config::SetStartHooks(std::move(hooks));
}

// Ads cover the screen with the loading overlay while one loads, and the house network shows
// its ads on a screen of its own.
void InstallAdHooks() {
    Ads::SetOverlay({[] { SceneManager::Instance()->ShowLoading(true, 0.7f); },
                     [] { SceneManager::Instance()->HideLoading(); }});
    LocalAdClient::SetPresenter(AdScreen::Present);
}

// Vibration follows the player's switch (on while there are no preferences); the profile's
// coin and key sounds play through the sound service.
void InstallPlayerHooks() {
    Utils::SetVibrationPreference([] {
        const Preference* preference = Preference::Instance();
        return !preference || preference->VibrationOn();
    });
    Profile::SetSoundEffectPlayer([](std::string_view key) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySFX(std::string(key));
        }
    });
}

// The gameplay scene's camera previews draw through the display over the current world.
void InstallCameraCapture(Engine::Display* display) {
    if (!display) {
        GameplayScene::SetCameraCapture(nullptr);
        return;
    }
    GameplayScene::SetCameraCapture([display](Engine::Camera& camera, Engine::Texture& out) {
        return Engine::SceneRuntime::HasCurrent() &&
               display->CaptureCamera(Engine::SceneRuntime::Current(), camera, out);
    });
}

// The first scene: the services of the first frames, the start-up service and the
// attribution listener.
void BuildFirstScene(Engine::Scene&) {
    CreateStartupServices();
    Engine::GameObject* root = Engine::CreateGameObject("GameManager");
    root->AddComponent<AttributionCallbacks>();
    root->AddComponent<GameManager>();
    // The developers' tuning panel and level chooser, on request: --set FROSTING_TUNING=1.
    if (Config::TuningRequested()) {
        UITuning::CreatePanel();
        LevelSelect::Create();
    }
}

void RegisterSceneBuilders() {
    RegisterScreenBuilders(false);
    GameplaySceneBuilder::Register();
    RegisterRewardSceneBuilders();
    RegisterAcademyScenes();
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::ScenesNameArray[0], BuildFirstScene);
}

}  // namespace

void Boot(const BootOptions& options) {
    Engine::RegisterEngineTypes();
    RegisterGameTypes();
    InstallConfigHooks();
    InstallAdHooks();
    InstallPlayerHooks();
    InstallCameraCapture(options.display);
    RegisterSceneBuilders();
    if (!options.openFirstScene) {
        return;
    }
    if (!Engine::SceneRuntime::HasCurrent()) {
        Engine::Log::Error("BOOT: no runtime to open the first scene on; nothing opened");
        return;
    }
    OpenFirstScene(Engine::SceneRuntime::Current());
}

void OpenFirstScene(Engine::SceneRuntime& scenes) {
    scenes.LoadSceneAsync(SceneNames::ScenesNameArray[0], Engine::LoadSceneMode::Single);
}

}  // namespace Orvo
