/*
 * Turns command-line arguments into ApplicationOptions in one pass from left to right that stops
 * at the first error. A flag that takes a value consumes the argument after it, and unknown
 * arguments are collected in order for the game. Numbers must fill their whole text, so trailing
 * characters are an error.
 */
#include "engine/sdl/ApplicationOptions.h"

#include "engine/text/Format.h"

#include <charconv>

namespace Korvel::Engine {

namespace {

// "60" passes; "60fps" stops at the "f", so the end check fails, although value already holds 60.
// Leading spaces and a plus sign are refused too.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "540x960" with both sides at least 1.
bool ParseSize(std::string_view text, Vector2Int& size) {
    // For "540x960" the x is at index 3, so the sides are "540" and "960". A second x lands in the
    // height and fails there.
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseInt(text.substr(0, x), size.x) &&
           ParseInt(text.substr(x + 1), size.y) && size.x > 0 && size.y > 0;
}

}  // namespace

ApplicationOptions::ParseResult ApplicationOptions::Parse(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

ApplicationOptions::ParseResult ApplicationOptions::Parse(const std::vector<std::string>& arguments) {
    ParseResult result;
    ApplicationOptions& options = result.options;
    for (std::size_t i = 0; i < arguments.size() && result.Ok(); ++i) {
        const std::string& flag = arguments[i];
        // Keep this list in step with the chain below: a flag listed here without its own branch
        // would be parsed as --safe-area.
        const bool takesValue = flag == "--screenshot" || flag == "--frames" || flag == "--window" ||
                                flag == "--data-dir" || flag == "--language" || flag == "--safe-area";
        if (!takesValue) {
            if (flag == "--headless")
                options.headless = true;
            else
                result.rest.push_back(flag);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            result.error = Format("{0} needs a value", flag);
            break;
        }
        // The value is taken whatever it looks like: "--frames --headless" reports "--headless" as
        // a bad number and does not switch to headless.
        const std::string& value = arguments[++i];
        if (flag == "--screenshot") {
            options.screenshot = value;
        } else if (flag == "--frames") {
            if (!ParseInt(value, options.frames) || options.frames < 1)
                result.error = Format("--frames needs a whole number of at least 1, not '{0}'", value);
        } else if (flag == "--window") {
            if (!ParseSize(value, options.windowSize))
                result.error = Format("--window needs a size like 540x960, not '{0}'", value);
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--language") {
            options.language = value;
        } else if (const auto insets = SafeAreaInsets::Parse(value)) {
            options.safeArea = *insets;
        } else {
            result.error = Format("--safe-area needs four pixel counts like 0,88,0,34, not '{0}'", value);
        }
    }
    return result;
}

}  // namespace Korvel::Engine
