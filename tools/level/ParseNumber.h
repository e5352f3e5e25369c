#pragma once

#include <charconv>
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

}  // namespace Korvel::Tools::Level
