#pragma once

#include <optional>
#include <span>
#include <string>

namespace Korvel::App {

// The game's own options, after the application's (ApplicationOptions) have been taken:
//   --autoplay                a bot plays through the game scene with synthetic taps
//   --ads=simulator|editor    the desktop ads simulator, or the no-op editor bridge (default: none)
//   --from-notification ID    the game was opened from a reminder
//   --demo                    the renderer's demo scene
struct GameOptions {
    bool autoplay = false;
    std::string ads;
    std::string fromNotification;
    bool demo = false;

    // Null, with the problem logged, for an option it does not know or a malformed one.
    static std::optional<GameOptions> Parse(std::span<const std::string> arguments);
};

}  // namespace Korvel::App
