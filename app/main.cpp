#include "ads/simulator/DesktopAdsSdk.h"
#include "app/Autoplay.h"
#include "app/DesktopAdsPlatform.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "app/ReminderMode.h"
#include "app/ScriptPlayer.h"
#include "core/development/DevTools.h"
#include "engine/log/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/ui/ToolkitDemo.h"
#include "engine/world/World.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace Korvel;
    // Made first and gone last: everything the run keeps between calls lives in it.
    Engine::World world;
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
    // Before the script is read: a console step needs the development tools.
    Core::DevTools::SetRequested(options->devTools);
    if (options->showReminder)
        return App::ReminderMode::Run(*options->showReminder, parsed.options.dataDir, arguments);
    std::optional<std::vector<App::ScriptPlayer::Step>> script;
    if (!options->script.empty() && !(script = App::ScriptPlayer::Load(options->script)))
        return 2;
    if (options->demo) {
        Engine::Application demo(parsed.options);
        demo.AddScene(Engine::ToolkitDemo::SCENE_NAME, Engine::ToolkitDemo::Build);
        return demo.Run(Engine::ToolkitDemo::SCENE_NAME);
    }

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

    App::GameSession session(parsed.options, *options);
    // The desktop picks the simulator or the editor bridge (--ads); --ads=none runs without ads.
    const bool opened =
        session.Open([kind = Ads::DesktopAdsSdk::ParseKind(options->ads)](
                         Engine::Application& application) -> std::unique_ptr<App::AdsPlatform> {
            if (!kind)
                return nullptr;
            return std::make_unique<App::DesktopAdsPlatform>(*kind, application.Messages());
        });
    if (!opened)
        return 1;
    if (options->replay)
        return session.RunReplay();
    session.Start(std::move(script));
    const int status = session.Application().Run();
    if (options->autoplay)
        std::cout << Engine::Format(
            "[Autoplay] Reached level {0} with {1} merges{2}\n",
            Engine::StoredSettings::GetInt("Level_Number", 0) + 1, App::Autoplay::Merges(),
            App::Autoplay::Screen().empty() ? std::string() : "; quit on " + App::Autoplay::Screen());
    return status;
}
