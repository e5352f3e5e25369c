#include "app/android/AndroidGame.h"

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "app/ScriptPlayer.h"
#include "app/android/AndroidAdsPlatform.h"
#include "core/development/DevTools.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/messaging/JavaMessageBridge.h"
#include "engine/sdl/Application.h"
#include "engine/sdl/ApplicationOptions.h"
#include "engine/world/World.h"

#include <optional>

namespace Korvel::App {

AndroidGame::AndroidGame() = default;

AndroidGame::~AndroidGame() {
    Quit();
}

bool AndroidGame::Start(const std::vector<std::string>& arguments) {
    if (_session) {
        Engine::Log::Error("<b>[AndroidGame]</b> The game is already running; the second start is ignored");
        return false;
    }
    // Made first and gone last: what a failed start left behind goes with it.
    auto world = std::make_unique<Engine::World>();
    Engine::ApplicationOptions::ParseResult parsed = Engine::ApplicationOptions::Parse(arguments);
    if (!parsed.Ok()) {
        Engine::Log::Error(parsed.error);
        return false;
    }
    const std::optional<GameOptions> options = GameOptions::Parse(parsed.rest);
    if (!options)
        return false;
    if (options->replay || options->demo || options->showReminder) {
        Engine::Log::Error(
            "<b>[AndroidGame]</b> --replay, --demo and --show-reminder are desktop modes; "
            "the game does not start");
        return false;
    }
    // Before the script is read: a console step needs the development tools.
    Core::DevTools::SetRequested(options->devTools);
    std::optional<std::vector<ScriptPlayer::Step>> script;
    if (!options->script.empty() && !(script = ScriptPlayer::Load(options->script)))
        return false;

    auto session = std::make_unique<GameSession>(parsed.options, *options);
    // Before the first frame: the SDK and Play services answer from their own threads from then on.
    auto bridge = std::make_unique<Engine::JavaMessageBridge>(session->Application().Messages());
    if (!bridge->IsBound())
        return false;
    const bool withAds = options->ads != "none";
    const bool opened =
        session->Open([withAds](Engine::Application& application) -> std::unique_ptr<AdsPlatform> {
            if (!withAds)
                return nullptr;
            return std::make_unique<AndroidAdsPlatform>(application.Messages());
        });
    if (!opened)
        return false;
    session->Start(std::move(script));
    _world = std::move(world);
    _bridge = std::move(bridge);
    _session = std::move(session);
    Engine::Log::Info("<b>[AndroidGame]</b> Started");
    return true;
}

bool AndroidGame::Frame() {
    if (!_session)
        return false;
    return _session->Application().Step();
}

void AndroidGame::Pause(bool paused) {
    if (!_session)
        return;
    // The order an activity reports them in: focus goes before the pause and comes back after it.
    Engine::Runtime& runtime = _session->Application().GetRuntime();
    if (paused) {
        runtime.SetFocus(false);
        runtime.SetPaused(true);
    } else {
        runtime.SetPaused(false);
        runtime.SetFocus(true);
    }
}

void AndroidGame::Quit() {
    if (!_session)
        return;
    _session->Application().GetRuntime().Quit();
    // The bridge first: a message Java posts from now on is dropped rather than queued for a loop that
    // is going.
    _bridge.reset();
    _session.reset();
    _world.reset();
    Engine::Log::Info("<b>[AndroidGame]</b> Quit");
}

}  // namespace Korvel::App
