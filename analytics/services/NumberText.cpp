/*
 * Parses integers and doubles from text by hand-written grammar checks, leaving only the final
 * conversion to from_chars, which ignores the locale. The integer path trims, takes one sign and
 * demands digits. The double path strips leading marks, copies the bare number into a buffer, then
 * consumes trailing marks; a shared Marks record carries what was seen before the digits over to
 * what may follow them. Leftover text makes either parse fail.
 */
#include "analytics/services/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Korvel::Analytics {
namespace {

constexpr std::string_view CURRENCY_SIGN = "\u00A4";  // the invariant culture's currency symbol

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Consumes one of the optional marks that may stand before or after the digits.
struct Marks {
    // Set by a leading or trailing sign, so that a second one is refused; parentheses leave it
    // false and have their own flag.
    bool sign = false;
    bool negative = false;
    bool parenthesis = false;
    bool currency = false;
};

// Takes one mark per call and returns false at the first character that is none, which ends the
// caller's loop. White space is accepted only before a sign or parenthesis: " -5" passes, but "-
// 5" stops at the space and then fails for lack of digits. A sign and a parenthesis exclude each
// other, so "-(5)" fails too.
bool TakeLeadingMark(std::string_view& text, Marks& marks) {
    if (text.empty()) {
        return false;
    }
    if (!marks.sign && !marks.parenthesis && (text.front() == '+' || text.front() == '-')) {
        marks.sign = true;
        marks.negative = text.front() == '-';
    } else if (!marks.sign && !marks.parenthesis && text.front() == '(') {
        marks.parenthesis = true;
        marks.negative = true;
    } else if (!marks.currency && text.starts_with(CURRENCY_SIGN)) {
        // The symbol takes more than one byte in UTF-8, so it is removed whole here instead of by
        // the single-character step below.
        marks.currency = true;
        text.remove_prefix(CURRENCY_SIGN.size());
        return true;
    } else if (IsWhite(text.front()) && !marks.sign && !marks.parenthesis) {
    } else {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<std::int64_t> NumberText::ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The plus sign has to be dropped because from_chars does not accept one.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Rejects a second sign, inner spaces and decimal points, so "+-5" and "1 2" give nothing.
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    // Parsed with its sign so that the most negative value fits.
    std::string digits = negative ? "-" + std::string(text) : std::string(text);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The text holds only digits by now, so an error here means the value does not fit in 64 bits.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberText::ParseInvariantDouble(std::string_view text) {
    Marks marks;
    while (TakeLeadingMark(text, marks)) {
    }

    // The number itself, copied in the form from_chars reads: digits[.digits][e[sign]digits].
    std::string number;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "." is not.
    std::size_t digits = 0;
    while (!text.empty() && IsDigit(text.front())) {
        number += text.front();
        text.remove_prefix(1);
        ++digits;
    }
    if (!text.empty() && text.front() == '.') {
        number += '.';
        text.remove_prefix(1);
        while (!text.empty() && IsDigit(text.front())) {
            number += text.front();
            text.remove_prefix(1);
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // The exponent is taken only when at least one digit follows. In "1e+" the "e+" stays in the
    // text, and the trailing loop then rejects it.
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string_view rest = text.substr(1);
        std::string exponent = "e";
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            exponent += rest.front();
            rest.remove_prefix(1);
        }
        if (!rest.empty() && IsDigit(rest.front())) {
            while (!rest.empty() && IsDigit(rest.front())) {
                exponent += rest.front();
                rest.remove_prefix(1);
            }
            number += exponent;
            text = rest;
        }
    }

    // Trailing marks: white space, a sign when none led, the closing parenthesis, the currency sign.
    bool closed = !marks.parenthesis;
    // The marks may come in any order, with spaces between them. For "(2.5)" the leading loop has
    // set parenthesis and negative, the ")" closes it here, and the result is -2.5. For "5-" no
    // sign led, so the minus is taken here and gives -5.
    while (!text.empty()) {
        if (IsWhite(text.front())) {
            text.remove_prefix(1);
        } else if (!marks.sign && !marks.parenthesis && (text.front() == '+' || text.front() == '-')) {
            marks.sign = true;
            marks.negative = text.front() == '-';
            text.remove_prefix(1);
        } else if (marks.parenthesis && !closed && text.front() == ')') {
            closed = true;
            text.remove_prefix(1);
        } else if (!marks.currency && text.starts_with(CURRENCY_SIGN)) {
            marks.currency = true;
            text.remove_prefix(CURRENCY_SIGN.size());
        } else {
            return std::nullopt;
        }
    }
    // An opening parenthesis without its partner, as in "(5", is no number.
    if (!closed) {
        return std::nullopt;
    }

    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Catches overflow such as "1e999", which would otherwise have no usable value.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return marks.negative ? -value : value;
}

}  // namespace Korvel::Analytics
