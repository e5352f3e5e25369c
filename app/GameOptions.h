#pragma once

#include "game/replay/Replay.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Korvel::App {

// The game's own options, after the application's (ApplicationOptions) have been taken:
//   --autoplay                a bot plays through the game scene with synthetic taps
//   --ads=simulator|editor|none  the desktop ads simulator (the default), the no-op editor bridge, or
//                             no ad manager at all (the start scene then routes the player itself)
//   --from-notification ID    the game was opened from a reminder (a malformed id is logged and the
//                             start counts as a normal one)
//   --show-reminder ID        shows stored reminder ID through the desktop's notifications and, when it
//                             is clicked, opens the game from it (what a reminder timer runs)
//   --dev-tools               the development tools (console, FPS read-out, on-screen log, settings
//                             cleaner) in a build that is not a Debug build
//   --script FILE             plays a scripted session (ScriptPlayer), for end-to-end runs
//   --soak SEED               with --autoplay: window resizes, slow levels and quits on loss popups
//                             at seeded random moments (SoakMoves)
//   --demo                    the renderer's demo scene
//   --replay FILE             plays a saved replay in the game scene alone and prints its score and
//                             grid digest (a malformed replay is a malformed option)
//   --help, --version         what main prints instead of running; either wins over any other option
struct GameOptions {
    static const char* const VERSION;

    bool help = false;
    bool version = false;
    bool autoplay = false;
    std::string ads = "simulator";
    std::optional<int> fromNotification;
    bool devTools = false;
    std::optional<int> showReminder;
    std::string script;
    std::optional<unsigned> soak;
    bool demo = false;
    std::shared_ptr<const Game::Replay::Replay> replay;

    // Null, with the problem and every option logged, for an option it does not know or a malformed one.
    static std::optional<GameOptions> Parse(std::span<const std::string> arguments);
    // Every option of the binary, the application's and the game's, one a line.
    static std::string Help();
};

}  // namespace Korvel::App
