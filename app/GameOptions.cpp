#include "app/GameOptions.h"

#include "engine/log/Log.h"
#include "notifications/service/DesktopNotificationService.h"

#include <charconv>

namespace Korvel::App {

std::optional<GameOptions> GameOptions::Parse(std::span<const std::string> arguments) {
    GameOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--ads=simulator" || argument == "--ads=editor" || argument == "--ads=none") {
            options.ads = argument.substr(6);
        } else if (argument == "--from-notification" && i + 1 < arguments.size()) {
            options.fromNotification =
                Notifications::DesktopNotificationService::LaunchIdFromArguments({argument, arguments[++i]});
        } else if (argument == "--show-reminder" && i + 1 < arguments.size()) {
            int id = 0;
            const std::string& text = arguments[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            if (error != std::errc() || end != text.data() + text.size() || id <= 0) {
                Engine::Log::Error("--show-reminder needs a reminder id, got '" + text + "'");
                return std::nullopt;
            }
            options.showReminder = id;
        } else if (argument == "--dev-tools") {
            options.devTools = true;
        } else if (argument == "--script" && i + 1 < arguments.size()) {
            options.script = arguments[++i];
        } else if (argument == "--replay" && i + 1 < arguments.size()) {
            std::optional<Game::Replay::Replay> replay = Game::Replay::Replay::Load(arguments[++i]);
            if (!replay)
                return std::nullopt;
            options.replay = std::make_shared<const Game::Replay::Replay>(std::move(*replay));
        } else {
            Engine::Log::Error("Unknown or malformed option '" + argument +
                               "'; options: --autoplay --ads=simulator|editor|none --from-notification ID "
                               "--dev-tools --script FILE --replay FILE --demo");
            return std::nullopt;
        }
    }
    if (options.replay && options.autoplay) {
        Engine::Log::Error("--replay plays the recorded taps; it does not go with --autoplay");
        return std::nullopt;
    }
    return options;
}

}  // namespace Korvel::App
