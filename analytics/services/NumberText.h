#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Analytics {

// Number parsing with the rules of the analytics SDK's typed parameters, independent of the C locale.
class NumberText {
public:
    // Decimal digits with an optional leading sign, white space around allowed; nothing when the text
    // is anything else or does not fit in 64 bits ("007" is 7).
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    // Every number style of the invariant culture except thousands separators: white space around, a
    // leading or trailing sign or parentheses for a negative number, the currency sign, a decimal point
    // and an exponent ("1e3", "(2.5)", "5-"). Nothing when the text is no number or overflows.
    static std::optional<double> ParseInvariantDouble(std::string_view text);
};

}  // namespace Korvel::Analytics
