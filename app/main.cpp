#include "ads/network/ServiceAddresses.h"
#include "ads/simulator/DesktopAdsSdk.h"
#include "analytics/events/ProductEventSystem.h"
#include "analytics/parameters/UserIpParameter.h"
#include "analytics/sdk/DesktopSdks.h"
#include "analytics/services/AnalyticsManager.h"
#include "analytics/services/FirebaseServices.h"
#include "app/AdsStartup.h"
#include "app/AppIcon.h"
#include "app/Autoplay.h"
#include "app/GameOptions.h"
#include "app/LanguageChoice.h"
#include "app/NetworkStartup.h"
#include "app/NotificationsStartup.h"
#include "app/ReminderMode.h"
#include "app/Scenes.h"
#include "app/ScriptPlayer.h"
#include "core/components/ProductEventHook.h"
#include "core/development/DevTools.h"
#include "core/development/InGameConsoleCommands.h"
#include "engine/console/DebugConsole.h"
#include "engine/log/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/sdl/Application.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/ui/ToolkitDemo.h"
#include "game/features/FeatureTypes.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayRun.h"
#include "notifications/scheduling/NotificationCenter.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace Korvel;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::string& argument : arguments)
        if (argument == "--lang")
            argument = "--language";
    Engine::ApplicationOptions::ParseResult parsed = Engine::ApplicationOptions::Parse(arguments);
    if (!parsed.Ok()) {
        Engine::Log::Error(parsed.error);
        return 2;
    }
    const std::optional<App::GameOptions> options = App::GameOptions::Parse(parsed.rest);
    if (!options)
        return 2;
    if (options->help || options->version) {
        std::cout << (options->help ? App::GameOptions::Help()
                                    : std::string("korvel-pairs ") + App::GameOptions::VERSION)
                  << '\n';
        return 0;
    }
    Core::DevTools::SetRequested(options->devTools);
    if (options->showReminder)
        return App::ReminderMode::Run(*options->showReminder, parsed.options.dataDir, arguments);
    std::optional<std::vector<App::ScriptPlayer::Step>> script;
    if (!options->script.empty() && !(script = App::ScriptPlayer::Load(options->script)))
        return 2;

    Game::Features::FeatureTypes::Register();
    Core::ProductEventHook::SetSender([](std::string_view name, const auto& parameters) {
        Analytics::ProductEventSystem::SendEvent(name, parameters);
    });

    // A replay runs on the recorded screen and sets the stored values it starts from, so it always runs
    // in a data folder of its own: a player's progress is never overwritten by it.
    std::optional<Engine::TemporaryFolder> replayData;
    if (options->replay) {
        const Game::Replay::Replay& replay = *options->replay;
        parsed.options.windowSize = replay.screen;
        parsed.options.safeArea = {replay.safeArea[0], replay.safeArea[1], replay.safeArea[2],
                                   replay.safeArea[3]};
        if (!parsed.options.dataDir.empty())
            Engine::Log::Warning(
                "A replay keeps its stored values in a folder of its own; --data-dir "
                "is left alone");
        replayData.emplace("korvel-replay");
        parsed.options.dataDir = replayData->Path().string();
    }

    // Owned here so that it goes before the ads SDK, whose bridge the ad manager's wrapper uses to the end.
    auto owned = std::make_unique<Engine::Application>(parsed.options);
    Engine::Application& application = *owned;
    if (options->demo) {
        application.AddScene(Engine::ToolkitDemo::SCENE_NAME, Engine::ToolkitDemo::Build);
        return application.Run(Engine::ToolkitDemo::SCENE_NAME);
    }
    if (!application.Open())
        return 1;
    // The language picked on the pause screen, unless the command line names one.
    if (parsed.options.language.empty())
        App::LanguageChoice::ApplyStored(application.Terms());
    if (Engine::SdlWindow* window = application.Window())
        if (const auto icon = App::AppIcon::Paint(64))
            window->SetIcon(*icon);
    // The earliest start-up phase, once the stored settings are open. The desktop SDK layers write
    // every event they receive to JSON-lines files in the data folder.
    Analytics::Sdk::DesktopSdks::Open(application.DataFolder());
    Analytics::ProductEventSystem::Initialization();
    Analytics::AnalyticsManager::Initialization();
    // Both outlive the application, like the ads SDK: the frame loop's last objects may still call them.
    auto network = std::make_unique<App::NetworkStartup>(application);
    auto notifications =
        std::make_unique<App::NotificationsStartup>(options->fromNotification, application.DataFolder());
    Notifications::NotificationCenter::Initialization();
    application.Console().SetAvailable(Core::DevTools::Enabled());
    // Read now, so a malformed addresses file is reported at start-up and not inside the first exchange.
    Ads::ServiceAddresses::Current();

    std::unique_ptr<App::AdsStartup> ads;
    // A replay plays without advertisements: they would pause the play where the recording did not.
    if (const auto kind = Ads::DesktopAdsSdk::ParseKind(options->ads); kind && !options->replay)
        ads = std::make_unique<App::AdsStartup>(application, *kind);

    Core::InGameConsoleCommands::Register(application.Console().Commands());
    Core::InGameConsoleCommands::RegisterSaveReplay(
        application.Console().Commands(), [&application](const std::string& name) {
            Game::Replay::ReplayRecorder::SaveCurrent(application.DataFolder() / "replays", name);
        });
    App::Scenes::Register(application, *options);
    int status = 0;
    if (options->replay) {
        status = Game::Replay::ReplayRun::Run(application, App::Scenes::GAME, std::cout);
    } else {
        // Just before the first scene: the ad manager waits for both.
        Analytics::FirebaseServices::InitializeFirebaseApp();
        Analytics::UserIpParameter::Initialize();
        application.LoadFirstScene(App::Scenes::START);
        if (script)
            App::ScriptPlayer::Start(application, std::move(*script));
        status = application.Run();
        if (options->autoplay)
            std::cout << Engine::Format("[Autoplay] Reached level {0} with {1} merges{2}\n",
                                        Engine::StoredSettings::GetInt("Level_Number", 0) + 1,
                                        App::Autoplay::Merges(),
                                        App::Autoplay::Screen().empty() ? std::string()
                                                                        : "; quit on " + App::Autoplay::Screen());
    }
    owned.reset();
    ads.reset();
    notifications.reset();
    network.reset();
    Analytics::Sdk::DesktopSdks::Close();
    return status;
}
