#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Korvel::Engine {

// One argument of a composite format: "{0}", "{1:F2}", "{0:D3}", "{0,-8}". Numbers use the invariant
// culture; floats print their shortest round-trip form and booleans print "True" / "False", because
// stored texts and log lines of the game are read back by other tools.
class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&std::is_signed_v<T> FormatArg(T value)
        : _value(static_cast<std::int64_t>(value)) {}
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&std::is_unsigned_v<T> FormatArg(T value)
        : _value(static_cast<std::uint64_t>(value)) {}
    FormatArg(bool value) : _value(value) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(const std::string& value) : _value(value) {}

    // The text of the value under a format specifier ("" = general).
    std::string ToString(std::string_view specifier) const;

private:
    std::variant<std::int64_t, std::uint64_t, bool, float, double, std::string> _value;
};

// Replaces "{index[,alignment][:specifier]}" items; "{{" and "}}" are literal braces. An item whose index
// has no argument is left as written, so a bad format string shows up in the text instead of crashing.
std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, {FormatArg(args)...});
}

// Texts of single values, as the composite format prints them.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(bool value);

}  // namespace Korvel::Engine
