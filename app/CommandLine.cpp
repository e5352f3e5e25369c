/*
 * Walks the arguments once and fills an options value that starts from the defaults. A bad frame
 * count ends the parse with null, while an unknown option costs a warning and the walk goes on.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "engine/log/Log.h"

namespace Korvel::App {

std::optional<CommandLine> CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine options;
    // Starts at 1 because the first argument is the program's name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            // Stepping i here keeps the value from being read as an option on the next round.
            std::string_view value = i + 1 < arguments.size() ? arguments[++i] : "";
            int frames = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // The end check refuses trailing text: "12x" parses as 12 but stops before the x. A
            // number too large for an int comes back as an error.
            if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                Engine::Log::Error("--frames needs a whole number of frames, 0 or more, not '" +
                                   std::string(value) + "'");
                return std::nullopt;
            }
            options.frames = frames;
        } else {
            Engine::Log::Warning("Ignoring unknown option '" + std::string(argument) + "'");
        }
    }
    return options;
}

}  // namespace Korvel::App
