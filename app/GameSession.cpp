#include "app/GameSession.h"

#include "ads/network/ServiceAddresses.h"
#include "analytics/events/ProductEventSystem.h"
#include "analytics/parameters/UserIpParameter.h"
#include "analytics/sdk/DesktopSdks.h"
#include "analytics/services/AnalyticsManager.h"
#include "analytics/services/FirebaseServices.h"
#include "app/AdsPlatform.h"
#include "app/AdsStartup.h"
#include "app/AppIcon.h"
#include "app/LanguageChoice.h"
#include "app/NetworkStartup.h"
#include "app/NotificationsStartup.h"
#include "app/Scenes.h"
#include "core/components/ProductEventHook.h"
#include "core/development/DevTools.h"
#include "core/development/InGameConsoleCommands.h"
#include "engine/console/DebugConsole.h"
#include "engine/sdl/Application.h"
#include "engine/sdl/SdlWindow.h"
#include "game/features/FeatureTypes.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayRun.h"
#include "notifications/scheduling/NotificationCenter.h"

#include <iostream>
#include <utility>

namespace Korvel::App {

GameSession::GameSession(Engine::ApplicationOptions applicationOptions, GameOptions options)
    : _options(std::move(options)) {
    // Level files name their features by type; the game's screens send product events through the hook.
    _startup.Then("feature types", [] { Game::Features::FeatureTypes::Register(); });
    _startup.Then("product event hook", [] {
        Core::ProductEventHook::SetSender([](std::string_view name, const auto& parameters) {
            Analytics::ProductEventSystem::SendEvent(name, parameters);
        });
    });
    // Made now, as the platform's message bridge needs its queue before Open; it is taken down by the
    // last step of Open (see "scenes").
    _startup.Then("application", [&] {
        _application = std::make_unique<Engine::Application>(std::move(applicationOptions));
    });
}

GameSession::~GameSession() {
    _startup.Stop();
    _application.reset();  // when Open failed before its last step
}

bool GameSession::Open(const AdsPlatformFactory& ads) {
    Engine::Application& application = *_application;
    if (!_startup.Step("window and stored settings", [&] { return application.Open(); }))
        return false;
    _startup.Then("language and icon", [&] {
        // The language picked on the pause screen, unless the command line names one.
        if (application.Options().language.empty())
            LanguageChoice::ApplyStored(application.Terms());
        if (Engine::SdlWindow* window = application.Window())
            if (const auto icon = AppIcon::Paint(64))
                window->SetIcon(*icon);
    });
    // The earliest start-up phase, once the stored settings are open. The desktop SDK layers write every
    // event they receive to JSON-lines files in the data folder.
    _startup.Then(
        "analytics SDK layers", [&] { Analytics::Sdk::DesktopSdks::Open(application.DataFolder()); },
        [] { Analytics::Sdk::DesktopSdks::Close(); });
    _startup.Then("product events", [] { Analytics::ProductEventSystem::Initialization(); });
    _startup.Then("analytics services", [] { Analytics::AnalyticsManager::Initialization(); });
    _startup.Then(
        "request layer", [&] { _network = std::make_unique<NetworkStartup>(application); },
        [this] { _network.reset(); });
    _startup.Then(
        "notifications",
        [&] {
            _notifications =
                std::make_unique<NotificationsStartup>(_options.fromNotification, application.DataFolder());
            Notifications::NotificationCenter::Initialization();
        },
        [this] { _notifications.reset(); });
    _startup.Then("console", [&] { application.Console().SetAvailable(Core::DevTools::Enabled()); });
    // Read now, so a malformed addresses file is reported at start-up and not inside the first exchange.
    _startup.Then("service addresses", [] { Ads::ServiceAddresses::Current(); });
    _startup.Then(
        "ads",
        [&] {
            if (!_options.replay && ads)
                if (std::unique_ptr<AdsPlatform> platform = ads(application))
                    _ads = std::make_unique<AdsStartup>(application, std::move(platform));
        },
        [this] { _ads.reset(); });
    _startup.Then("console commands", [&] {
        Core::InGameConsoleCommands::Register(application.Console().Commands());
        Core::InGameConsoleCommands::RegisterSaveReplay(
            application.Console().Commands(), [&application](const std::string& name) {
                Game::Replay::ReplayRecorder::SaveCurrent(application.DataFolder() / "replays", name);
            });
    });
    // The application goes first of all: its objects, its frames and its transfers use every layer
    // above until its last frame is gone.
    _startup.Then(
        "scenes", [&] { Scenes::Register(application, _options); }, [this] { _application.reset(); });
    return true;
}

void GameSession::Start(std::optional<std::vector<ScriptPlayer::Step>> script) {
    // Just before the first scene: the ad manager waits for both.
    _startup.Then("analytics SDK check and IP lookup", [] {
        Analytics::FirebaseServices::InitializeFirebaseApp();
        Analytics::UserIpParameter::Initialize();
    });
    _startup.Then("first scene", [&] {
        _application->LoadFirstScene(Scenes::START);
        if (script)
            ScriptPlayer::Start(*_application, std::move(*script));
    });
}

int GameSession::RunReplay() {
    return Game::Replay::ReplayRun::Run(*_application, Scenes::GAME, std::cout);
}

}  // namespace Korvel::App
