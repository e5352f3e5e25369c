#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Engine {
class JavaMessageBridge;
class World;
}  // namespace Korvel::Engine

namespace Korvel::App {

class GameSession;

// The game as the Android activity runs it: started once with the options of the desktop binary
// (the activity passes its data folder), stepped a frame at a time from the activity's frame callback,
// paused and resumed with the activity, and taken down when it goes. It picks the Android layers where
// the desktop game picks the simulator and the desktop sources: the ads SDK's Java plugin, the Android
// device source and the Java message bridge the SDK and Play services answer through. Runs on the
// thread the activity calls from, which the JVM has attached.
class AndroidGame {
public:
    AndroidGame();
    ~AndroidGame();
    AndroidGame(const AndroidGame&) = delete;
    AndroidGame& operator=(const AndroidGame&) = delete;

    // False, with the reason logged, for options the game refuses or an application that cannot open,
    // and while a game already runs.
    bool Start(const std::vector<std::string>& arguments);
    // One frame; false once the game has quit (or before it started).
    bool Frame();
    // The activity went to the background (true) or came back (false).
    void Pause(bool paused);
    // The game quits and its layers go, with the world that held the run's state; a later Start begins
    // afresh.
    void Quit();

private:
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::JavaMessageBridge> _bridge;
    std::unique_ptr<GameSession> _session;
};

}  // namespace Korvel::App
