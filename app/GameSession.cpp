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
    Game::Features::FeatureTypes::Register();
    Core::ProductEventHook::SetSender([](std::string_view name, const auto& parameters) {
        Analytics::ProductEventSystem::SendEvent(name, parameters);
    });
    _application = std::make_unique<Engine::Application>(std::move(applicationOptions));
}

GameSession::~GameSession() {
    _application.reset();
    _ads.reset();
    _notifications.reset();
    _network.reset();
    if (_sdksOpen)
        Analytics::Sdk::DesktopSdks::Close();
}

bool GameSession::Open(const AdsPlatformFactory& ads) {
    Engine::Application& application = *_application;
    if (!application.Open())
        return false;
    // The language picked on the pause screen, unless the command line names one.
    if (application.Options().language.empty())
        LanguageChoice::ApplyStored(application.Terms());
    if (Engine::SdlWindow* window = application.Window())
        if (const auto icon = AppIcon::Paint(64))
            window->SetIcon(*icon);
    // The earliest start-up phase, once the stored settings are open. The desktop SDK layers write
    // every event they receive to JSON-lines files in the data folder.
    Analytics::Sdk::DesktopSdks::Open(application.DataFolder());
    _sdksOpen = true;
    Analytics::ProductEventSystem::Initialization();
    Analytics::AnalyticsManager::Initialization();
    _network = std::make_unique<NetworkStartup>(application);
    _notifications =
        std::make_unique<NotificationsStartup>(_options.fromNotification, application.DataFolder());
    Notifications::NotificationCenter::Initialization();
    application.Console().SetAvailable(Core::DevTools::Enabled());
    // Read now, so a malformed addresses file is reported at start-up and not inside the first exchange.
    Ads::ServiceAddresses::Current();

    if (!_options.replay && ads)
        if (std::unique_ptr<AdsPlatform> platform = ads(application))
            _ads = std::make_unique<AdsStartup>(application, std::move(platform));

    Core::InGameConsoleCommands::Register(application.Console().Commands());
    Core::InGameConsoleCommands::RegisterSaveReplay(
        application.Console().Commands(), [&application](const std::string& name) {
            Game::Replay::ReplayRecorder::SaveCurrent(application.DataFolder() / "replays", name);
        });
    Scenes::Register(application, _options);
    return true;
}

void GameSession::Start(std::optional<std::vector<ScriptPlayer::Step>> script) {
    // Just before the first scene: the ad manager waits for both.
    Analytics::FirebaseServices::InitializeFirebaseApp();
    Analytics::UserIpParameter::Initialize();
    _application->LoadFirstScene(Scenes::START);
    if (script)
        ScriptPlayer::Start(*_application, std::move(*script));
}

int GameSession::RunReplay() {
    return Game::Replay::ReplayRun::Run(*_application, Scenes::GAME, std::cout);
}

}  // namespace Korvel::App
