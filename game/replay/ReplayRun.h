#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace Korvel::Engine {
class Application;
class Runtime;
}  // namespace Korvel::Engine

namespace Korvel::Game::Replay {

struct Replay;

// A replay run of the game (korvel-pairs --replay FILE): the game scene alone, whose builder adds a
// ReplayPlayer, stepped frame by frame with the recorded frame lengths; then the final score and grid
// digest are printed, and compared with the recorded ones.
class ReplayRun {
public:
    // 0 when the play ended as recorded; 1 when it left the recording or ended otherwise, when the
    // scene has no player, or when the application could not open.
    static int Run(Engine::Application& application, std::string_view gameScene, std::ostream& out);
    // Runs a recorded frame, 1 to the replay's FrameCount(), with its recorded length; the scene's player
    // does the rest.
    static void StepFrame(Engine::Runtime& runtime, const Replay& replay, std::int64_t frame);
};

}  // namespace Korvel::Game::Replay
