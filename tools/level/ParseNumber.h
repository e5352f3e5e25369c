#pragma once

#include "tools/level/PlayerModel.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace Korvel::Tools::Level {

// A whole command-line value as a number; nothing when any of it is not part of the number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The options of every command that plays a level with the bot: --runs N (N above 0), --seed S,
// --model person|fast and --pace SECONDS (0 or more, the fast bot's). Nothing when the argument is
// another option; otherwise whether its value was good.
inline std::optional<bool> ParsePlayOption(std::string_view argument, std::string_view value,
                                           std::int32_t& runs, std::uint32_t& seed, BotStyle& style) {
    if (argument == "--model") {
        if (value == "fast")
            style.model.reset();
        else if (value == PlayerModel::NAME)
            style.model = PlayerModel{};
        return value == "fast" || value == PlayerModel::NAME;
    }
    if (argument == "--pace") {
        const auto parsed = ParseNumber<double>(value);
        style.pace = parsed.value_or(0);
        return parsed && std::isfinite(*parsed) && *parsed >= 0;
    }
    if (argument == "--runs") {
        const auto parsed = ParseNumber<std::int32_t>(value);
        runs = parsed.value_or(0);
        return parsed && *parsed > 0;
    }
    if (argument == "--seed") {
        const auto parsed = ParseNumber<std::uint32_t>(value);
        seed = parsed.value_or(0);
        return parsed.has_value();
    }
    return std::nullopt;
}

// The --model value that selects the style.
inline std::string_view ModelName(const BotStyle& style) {
    return style.model ? PlayerModel::NAME : "fast";
}

}  // namespace Korvel::Tools::Level
