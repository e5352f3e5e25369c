/*
 * Turns values into text and fills format patterns with them. FormatArgs scans a pattern once from
 * left to right, splits each item into index, alignment and specifier, and pads the text it gets
 * from the argument's ToString. ToString picks a helper by the stored type and the specifier. The
 * helpers print the number first and then edit its characters, so each has to step around a
 * leading minus sign itself. No state is kept between calls.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Korvel::Engine {
namespace {

// Without a precision, to_chars writes the fewest digits that read back as the same F. Callers
// must therefore pass a float as a float: 0.1f gives "0.1", but widened to double it would show
// the digits of its rounding error.
template <class F>
std::string Shortest(F value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text == "-0")
        text = "0";
    return text;
}

std::string Fixed(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // Text made only of '-', '0' and '.' is a negative value rounded to zero: -0.001 with 2
    // decimals prints "-0.00" and becomes "0.00".
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string GroupThousands(std::string text) {
    std::size_t start = text.starts_with('-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos)
        end = text.size();
    // Goes from right to left, so an insertion does not shift the positions still to come.
    // "-123456.50" has start 1 and end 7: a comma goes in at 4, and i = 1 stops the loop before
    // one could follow the sign. The index is signed because end - 3 is negative for short
    // numbers.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(end) - 3; i > static_cast<std::ptrdiff_t>(start);
         i -= 3)
        text.insert(static_cast<std::size_t>(i), ",");
    return text;
}

// Reads the number after the specifier's letter: "F3" gives 3, while "F" alone or a letter without
// a number gives the fallback.
int Precision(std::string_view specifier, int fallback) {
    if (specifier.size() <= 1)
        return fallback;
    int value = 0;
    auto result = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

// The width counts digits without the sign: -5 with width 3 becomes "-005".
std::string PadInteger(std::string text, int width) {
    bool negative = text.starts_with('-');
    std::string digits = negative ? text.substr(1) : text;
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// A custom numeric format of digit placeholders ("00", "0.0#"): '0' always shows a digit, '#' only a
// significant one. Other custom formats are not needed by the game.
bool IsDigitPlaceholders(std::string_view specifier) {
    // Without any '0', as in "#.##", a specifier does not count as placeholders and ToString
    // prints the general form.
    return !specifier.empty() && specifier.find_first_not_of("0#.") == std::string_view::npos &&
           specifier.find('.') == specifier.rfind('.') && specifier.find('0') != std::string_view::npos;
}

// Prints with every fraction place, then trims the optional ones: 2.5 under "0.0#" is first
// "2.50", then "2.5", as one place is required. 7 under "00" is padded to "07".
std::string DigitPlaceholders(double value, std::string_view specifier) {
    std::size_t point = specifier.find('.');
    std::string_view whole = specifier.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : specifier.substr(point + 1);
    std::size_t minimumFraction = fraction.find_last_of('0') + 1;  // npos + 1 == 0
    std::string text = Fixed(value, static_cast<int>(fraction.size()));
    // The first test also keeps whole numbers intact: with no fraction both sizes are 0, so the
    // zero of "10" is not trimmed.
    while (fraction.size() > minimumFraction && text.ends_with('0') &&
           text.size() - text.find('.') - 1 > minimumFraction)
        text.pop_back();
    // When every fraction place was optional and zero, the point is left over: 10 under "0.##" is
    // "10." here.
    if (text.ends_with('.'))
        text.pop_back();
    bool negative = text.starts_with('-');
    std::size_t wholeEnd = text.find('.');
    std::size_t wholeDigits = (wholeEnd == std::string::npos ? text.size() : wholeEnd) - (negative ? 1 : 0);
    std::size_t minimumWhole = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
    if (wholeDigits < minimumWhole)
        text.insert(negative ? 1 : 0, minimumWhole - wholeDigits, '0');
    return text;
}

}  // namespace

std::string ToText(float value) {
    return Shortest(value);
}
std::string ToText(double value) {
    return Shortest(value);
}
std::string ToText(bool value) {
    return value ? "True" : "False";
}

// Strings and booleans ignore the specifier. For numbers its letter counts in either case, and an
// unknown one gives the general form.
std::string FormatArg::ToString(std::string_view specifier) const {
    char kind =
        specifier.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(specifier[0])));
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return ToText(v);
            } else {
                double number = static_cast<double>(v);
                if (IsDigitPlaceholders(specifier))
                    return DigitPlaceholders(number, specifier);
                switch (kind) {
                    case 'F':
                        return Fixed(number, Precision(specifier, 2));
                    case 'N':
                        return GroupThousands(Fixed(number, Precision(specifier, 2)));
                    case 'P':
                        return Fixed(number * 100.0, Precision(specifier, 2)) + " %";
                    case 'D':
                        // Prints v rather than number, as a double cannot hold every 64-bit
                        // integer exactly. A floating value under 'D' falls through to the general
                        // form.
                        if constexpr (std::is_integral_v<V>)
                            return PadInteger(std::to_string(v), Precision(specifier, 0));
                        break;
                    default:
                        break;
                }
                if constexpr (std::is_integral_v<V>)
                    return std::to_string(v);
                else
                    return Shortest(v);
            }
        },
        _value);
}

std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before items, so "{{0}}" yields "{0}" and takes no argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::string_view specifier;
        // The specifier is cut off first, so a comma inside it is not taken for the alignment.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            specifier = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::from_chars(item.data() + comma + 1, item.data() + item.size(), alignment);
            item = item.substr(0, comma);
        }
        std::size_t index = 0;
        auto parsed = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index must fill the whole item: "{}", "{0x}" and "{5}" with two arguments are copied
        // as written.
        if (parsed.ec != std::errc() || parsed.ptr != item.data() + item.size() || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string text = (args.begin() + index)->ToString(specifier);
        // A positive alignment pads on the left, a negative one on the right: "ab" under "{0,-4}"
        // gets two spaces after it. The width counts bytes, and longer text is not cut.
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        // The scan goes on after the item, so braces inside an argument's text are not read as
        // items.
        out += text;
        i = close;
    }
    return out;
}

}  // namespace Korvel::Engine
