#pragma once

#include "app/GameOptions.h"
#include "app/ScriptPlayer.h"
#include "app/StartupSequence.h"
#include "engine/sdl/ApplicationOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Engine {
class Application;
}

namespace Korvel::App {

class AdsPlatform;
class AdsStartup;
class NetworkStartup;
class NotificationsStartup;

// One run of the game, whichever platform starts it: the application and the start-up layers around
// it. The start-up order is written once, as the steps of one StartupSequence (the constructor, Open and
// Start add them in turn), and taken down in reverse. The platform only picks its ads layer; the desktop
// main() runs the frames itself, the Android entry point steps them from the activity's calls. The
// run's World is the caller's and outlives the session.
class GameSession {
public:
    // Makes the platform's ads layer once the application is open; null makes a run without ads.
    using AdsPlatformFactory = std::function<std::unique_ptr<AdsPlatform>(Engine::Application&)>;

    GameSession(Engine::ApplicationOptions applicationOptions, GameOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the application and the services every scene reaches; false when it cannot open (the reason
    // logged). Advertisements come only when the factory gives a platform and the run is not a replay
    // (ads would pause the play where the recording did not).
    bool Open(const AdsPlatformFactory& ads);
    Engine::Application& Application() { return *_application; }

    // Builds the start scene and starts the script, if any; then the frames run.
    void Start(std::optional<std::vector<ScriptPlayer::Step>> script);
    // Plays the options' replay in the game scene alone; the process exit code.
    int RunReplay();

private:
    GameOptions _options;
    std::unique_ptr<Engine::Application> _application;
    std::unique_ptr<NetworkStartup> _network;
    std::unique_ptr<NotificationsStartup> _notifications;
    std::unique_ptr<AdsStartup> _ads;
    // Declared last, so it is taken down before the members its steps reset.
    StartupSequence _startup;
};

}  // namespace Korvel::App
