/*
 * Connects the game's classes to the engine and to one another ahead of the first scene. One
 * function registers the component types and a resource loader, then installs the callbacks
 * through which the configuration, ads, vibration and profile code reach other services, and
 * finally registers the scene builders. Nothing is opened here: callbacks and builders are handed
 * over to run later, and the first scene's builder creates the services before the component that
 * starts the game.
 */
#include "game/flow/GameTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneRuntime.h"
#include "engine/platform/RunSettings.h"
#include "game/academy/AcademyScenes.h"
#include "game/academy/AcademyTypes.h"
#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/Preference.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeRenderer.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/Key.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/PatrolBehavior.h"
#include "game/decoration/Rotate.h"
#include "game/decoration/RotateBehavior.h"
#include "game/decoration/RotateX.h"
#include "game/decoration/TikTokBehavior.h"
#include "game/decoration/TriggerAnimator.h"
#include "game/devtools/LevelSelect.h"
#include "game/devtools/UITuning.h"
#include "game/flow/GameManager.h"
#include "game/flow/StartupServices.h"
#include "game/frame/EventManager.h"
#include "game/frame/FPS.h"
#include "game/frame/StringList.h"
#include "game/frame/Utils.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/navigation/LoadingShield.h"
#include "game/navigation/Popup.h"
#include "game/navigation/PopupAnimation.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/SceneShield.h"
#include "game/navigation/UIGlobal.h"
#include "game/presentation/GradientBackground.h"
#include "game/presentation/ShadowCaster.h"
#include "game/presentation/SimpleShadowCaster.h"
#include "game/presentation/SoundManager.h"
#include "game/rewards/RewardSceneBuilders.h"
#include "game/rewards/RewardTypes.h"
#include "game/screens/AdScreen.h"
#include "game/screens/ButtonPulse.h"
#include "game/screens/CustomToggle.h"
#include "game/screens/MiniXPromoView.h"
#include "game/screens/RoundItemView.h"
#include "game/screens/RoundRow.h"
#include "game/screens/ScreenBuilders.h"
#include "game/screens/SettingsUI.h"
#include "game/screens/UIExit.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIListWrapper.h"
#include "game/screens/UIRate.h"
#include "game/screens/UIResult.h"
#include "game/screens/UISettings.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsClient.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/LocalAdClient.h"
#include "game/services/MiniXPromoManager.h"
#include "game/tools/BagTypes.h"
#include "game/tools/DecorationTypes.h"
#include "game/widgets/TextShadow.h"
#include "game/widgets/UILocalization.h"
#include "game/widgets/UIProgress.h"
#include "game/widgets/UISlider.h"

namespace Orvo {

void RegisterGameTypes() {
    using Engine::ComponentRegistry;
    RegisterDecorationTypes();
    RegisterAcademyTypes();
    // Each call pairs a class with a string spelled exactly like it. The compiler does not tie the
    // two together, so renaming a class means changing its string by hand.
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<EventManager>("EventManager");
    ComponentRegistry::Register<Utils>("Utils");
    ComponentRegistry::Register<FPS>("FPS");
    ComponentRegistry::Register<SceneManager>("SceneManager");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<GradientBackground>("GradientBackground");
    ComponentRegistry::Register<ShadowCaster>("ShadowCaster");
    ComponentRegistry::Register<SimpleShadowCaster>("SimpleShadowCaster");
    // Unqualified, this is the game's own Scene and not Engine::Scene, the type the first scene's
    // builder takes at the end of this function.
    ComponentRegistry::Register<Scene>("Scene");
    ComponentRegistry::Register<Popup>("Popup");
    ComponentRegistry::Register<PopupTemplate>("PopupTemplate");
    ComponentRegistry::Register<PopupAnimation>("PopupAnimation");
    ComponentRegistry::Register<PopupFlyingAnimation>("PopupFlyingAnimation");
    ComponentRegistry::Register<PopupPoppingAnimation>("PopupPoppingAnimation");
    ComponentRegistry::Register<SceneShield>("SceneShield");
    ComponentRegistry::Register<LoadingShield>("LoadingShield");
    ComponentRegistry::Register<UIHome>("UIHome");
    ComponentRegistry::Register<UIResult>("UIResult");
    ComponentRegistry::Register<UIProgress>("UIProgress");
    ComponentRegistry::Register<RoundItemView>("RoundItemView");
    // Registered whether or not tuning was requested; the request only decides if the first scene
    // creates a LevelSelect. The same goes for UITuning below.
    ComponentRegistry::Register<LevelSelect>("LevelSelect");
    ComponentRegistry::Register<RoundRow>("RoundRow");
    ComponentRegistry::Register<UIGlobal>("UIGlobal");
    ComponentRegistry::Register<UISettings>("UISettings");
    ComponentRegistry::Register<UIRate>("UIRate");
    ComponentRegistry::Register<UIExit>("UIExit");
    ComponentRegistry::Register<CustomToggle>("CustomToggle");
    ComponentRegistry::Register<SettingsUI>("SettingsUI");
    ComponentRegistry::Register<UIListWrapper>("UIListWrapper");
    ComponentRegistry::Register<GameplayScene>("GameplayScene");
    ComponentRegistry::Register<ButtonPulse>("ButtonPulse");
    ComponentRegistry::Register<TextShadow>("TextShadow");
    // Registering passes a class and a name, not an object. Profile, Preference, Statistics,
    // Config and Localization are asked for their instances by CreateStartupServices, when the
    // first scene is built.
    ComponentRegistry::Register<Profile>("Profile");
    ComponentRegistry::Register<Preference>("Preference");
    ComponentRegistry::Register<Statistics>("Statistics");
    ComponentRegistry::Register<Config>("Config");
    ComponentRegistry::Register<Localization>("Localization");
    ComponentRegistry::Register<UILocalization>("UILocalization");
    ComponentRegistry::Register<UISlider>("UISlider");
    ComponentRegistry::Register<UITuning>("UITuning");
    ComponentRegistry::Register<Analytics>("Analytics");
    ComponentRegistry::Register<Ads>("Ads");
    ComponentRegistry::Register<MiniXPromoManager>("MiniXPromoManager");
    ComponentRegistry::Register<MiniXPromoView>("MiniXPromoView");
    ComponentRegistry::Register<AttributionCallbacks>("AttributionCallbacks");
    RegisterBagTypes();
    RegisterRewardTypes();
    ComponentRegistry::Register<AssetManager>("AssetManager");
    ComponentRegistry::Register<Gameplay>("Gameplay");
    ComponentRegistry::Register<Level>("Level");
    ComponentRegistry::Register<Cake>("Cake");
    ComponentRegistry::Register<CakeRenderer>("CakeRenderer");
    ComponentRegistry::Register<CakeSurface>("CakeSurface");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<TriggerAnimator>("TriggerAnimator");
    ComponentRegistry::Register<Obstacle>("Obstacle");
    ComponentRegistry::Register<Key>("Key");
    ComponentRegistry::Register<KeyGroup>("KeyGroup");
    ComponentRegistry::Register<PatrolBehavior>("PatrolBehavior");
    ComponentRegistry::Register<RotateBehavior>("RotateBehavior");
    ComponentRegistry::Register<TikTokBehavior>("TikTokBehavior");
    ComponentRegistry::Register<Rotate>("Rotate");
    ComponentRegistry::Register<RotateX>("RotateX");
    // Unlike the calls above, this one registers a resource loader and not a component type.
    StringList::RegisterLoader();

    // Services reach each other's settings through these hooks.
    ConfigStartHooks configHooks;
    // The hooks capture nothing, so they stay valid after this function and its locals are gone.
    configHooks.setUserProperty = [](const std::string& name, const std::string& value) {
        AnalyticsClient::Get().SetUserProperty(name, value);
    };
    // Instance() is called inside the hook, so the ads service is looked up when the configuration
    // starts the ads, not while types are being registered. The cross-promotion hook below works
    // the same way.
    configHooks.startAds = [](const std::string& appKey) { Ads::Instance()->Init(appKey); };
    configHooks.startCrossPromotion = [](const std::string& address, int version) {
        MiniXPromoManager::Instance()->Init(address, version);
    };
    // The order of the pair matters: the first callable shows the loading overlay, the second
    // hides it. Both take and return nothing, so their signatures would not reveal a swap.
    Ads::SetOverlay({[] { SceneManager::Instance()->ShowLoading(true, 0.7f); },
                     [] { SceneManager::Instance()->HideLoading(); }});
    LocalAdClient::SetPresenter(AdScreen::Present);
    // The hooks are moved out here, so all three have to be assigned before this line and
    // configHooks must not be relied on after it.
    Config::SetStartHooks(std::move(configHooks));
    // Looks the preference up on each call, so a change of the switch counts from the next query.
    // Without a Preference object the answer is true; with one it is whatever VibrationOn returns,
    // so only an existing object can turn vibration off.
    Utils::SetVibrationPreference([] {
        const Preference* preference = Preference::Instance();
        return !preference || preference->VibrationOn();
    });
    // With no sound service the effect is skipped silently. The key arrives as a view, which turns
    // into a std::string only by explicit conversion, hence the copy.
    Profile::SetSoundEffectPlayer([](std::string_view key) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySFX(std::string(key));
        }
    });

    // The builders have to be in place before the first scene loads, because GameManager asks for
    // the gameplay scene just one frame after it wakes.
    RegisterScreenBuilders(false);
    GameplaySceneBuilder::Register();
    RegisterRewardSceneBuilders();
    RegisterAcademyScenes();

    // The first scene the application loads: the services of the first frames, the start-up
    // service and the attribution listener.
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::ScenesNameArray[0], [](Engine::Scene&) {
        // Must come before GameManager is added: its Awake runs Init at once, and the services
        // should exist by then.
        CreateStartupServices();
        Engine::GameObject* root = Engine::CreateGameObject("GameManager");
        // Added ahead of GameManager so that the listener is already on the object when Init
        // starts the outside clients.
        root->AddComponent<AttributionCallbacks>();
        // Adding this component is what starts the game: Awake calls Init, which begins the
        // dependency check and schedules the gameplay scene.
        root->AddComponent<GameManager>();
        // The developers' tuning panel and level chooser, on request: --set FROSTING_TUNING=1.
        if (Config::TuningRequested()) {
            // Called without a parent, so the panel's canvas becomes a scene root of its own and
            // not a child of the GameManager object.
            UITuning::CreatePanel();
            LevelSelect::Create();
        }
    });
}

}  // namespace Orvo
