#include "ads/simulator/SimulatorScreen.h"
#include "app/AdsSingletons.h"
#include "app/AdsStartup.h"
#include "app/Autoplay.h"
#include "app/GameOptions.h"
#include "app/MusicPlayer.h"
#include "app/RunObjects.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "app/Scenes.h"
#include "app/SoakMoves.h"
#include "app/StartRouter.h"
#include "core/components/AudioMixerVolumeController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceFacts.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/input/ControlFocus.h"
#include "game/input/ControlKeys.h"
#include "game/installers/SceneLoader.h"
#include "game/installers/TutorialSceneChecker.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/widgets/FocusRing.h"

#include <memory>
#include <string>

namespace Korvel::App::Scenes {
namespace {

constexpr const char* TEST_AD_BOT = "Autoplay Test Ads";

// What the consent popup needs around it once it is built.
void WireConsent(UI::Popup::DataProtectionPopup& consent, Engine::RectTransform& canvas, Engine::GameObject& router,
                 Engine::Application& application, const GameOptions& options) {
    // Without a pointer: Tab and Enter over the consent popup's controls while it shows.
    auto& focus = router.AddComponent<Game::Input::ControlFocus>(
        UI::Widgets::FocusRing::Make(canvas),
        [&consent] { return Game::Input::ControlFocus::ControlsOf(consent.GameObject()); },
        UI::Widgets::FocusRing::Fit);
    router.AddComponent<Game::Input::ControlKeys>(application.Dispatcher(), focus);
    // The bot accepts as a player would, also offline, where the accept waits for no answer.
    if (options.autoplay)
        router.AddComponent<Autoplay>(application.Input(), nullptr).AddControl("Consent", std::string("Accept"));
}

}  // namespace

void BuildStart(Engine::Scene& scene, Engine::Application& application, const GameOptions& options) {
    SceneKit::MakeCamera(scene);
    // The stored sound choice reaches the mixer before any scene plays a sound.
    scene.CreateGameObject("Sound").AddComponent<Core::AudioMixerVolumeController>(
        &application.Audio().Mixer());
    // Once per run: the start scene is not loaded again.
    MusicPlayer::Create(application.Audio(), Engine::DeviceFacts(application.DataFolder()).DeviceModel());
    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    SceneKit::MakeSplash(canvas);
    RunObjects::Build(application);
    Engine::GameObject& router = scene.CreateGameObject("Start");
    // The ad manager exists before the router's components are made, so that they are handed it.
    if (AdsStartup* ads = AdsStartup::Current()) {
        auto consent = std::make_shared<Engine::ObjectRef<UI::Popup::DataProtectionPopup>>();
        SceneKit::HoldSceneryUnder(canvas, [consent] { return *consent && (*consent)->IsShown(); });
        ads->BuildStart(router.AddComponent<SceneContext>(), canvas,
                        [consent, &canvas, &router, &application, &options](UI::Popup::DataProtectionPopup& popup) {
                            *consent = &popup;
                            WireConsent(popup, canvas, router, application, options);
                        });
    }
    // Test ads come over any scene, the transitions' too: one bot for the whole run closes them.
    if (options.autoplay && !Engine::GameObject::Find(TEST_AD_BOT)) {
        Engine::GameObject& bot = Engine::GameObject::Create(TEST_AD_BOT);
        Engine::Object::DontDestroyOnLoad(bot);
        bot.AddComponent<Autoplay>(application.Input(), nullptr)
            .AddControl("Test ad", std::string(Ads::SimulatorScreen::CLOSE_NAME));
        if (options.soak)
            bot.AddComponent<SoakMoves>(*options.soak, application);
    }
    const AdsSingletons ads = AdsSingletons::Find();
    router.AddComponent<Game::SceneLoader>().Constructor(ads.timer, ads.manager);
    router.AddComponent<Game::TutorialSceneChecker>().Constructor(ads.manager);
    router.AddComponent<StartRouter>().Constructor(ads.manager, ads.consent);
}

}  // namespace Korvel::App::Scenes
