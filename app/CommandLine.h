#pragma once

#include <optional>
#include <span>
#include <string>

namespace Korvel::App {

// The options of korvel-pairs. Parsing reports what it does not understand instead of guessing.
struct CommandLine {
    static constexpr int DEFAULT_FRAMES = 210;  // 3.5 s at 60 frames per second

    bool headless = false;
    int frames = DEFAULT_FRAMES;

    // Null, with an error logged, when an option is malformed; unknown options are logged and ignored.
    static std::optional<CommandLine> Parse(std::span<const char* const> arguments);
};

}  // namespace Korvel::App
