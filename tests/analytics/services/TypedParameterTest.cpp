#include "analytics/services/FirebaseAnalyticsService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

namespace Korvel::Analytics {
namespace {

using Value = std::variant<std::int64_t, double, std::string>;

struct Case {
    const char* text;
    Value expected;
};

class TypedParameterTest : public ::testing::TestWithParam<Case> {};

TEST_P(TypedParameterTest, TextBecomesTheNarrowestType) {
    const Case& c = GetParam();
    Sdk::AnalyticsParameter parameter = FirebaseAnalyticsService::ToParameter("key", c.text);
    EXPECT_EQ("key", parameter.name);
    EXPECT_EQ(c.expected, parameter.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Conversion, TypedParameterTest,
    ::testing::Values(
        // Integers: digits, a leading sign, white space around; leading zeros do not make a string.
        Case{"42", std::int64_t{42}}, Case{"007", std::int64_t{7}}, Case{" -12 ", std::int64_t{-12}},
        Case{"+5", std::int64_t{5}}, Case{"-9223372036854775808", INT64_MIN},
        // Commas are decimal points, never thousands separators.
        Case{"1,5", 1.5}, Case{"1,234", 1.234}, Case{"0.25", 0.25},
        // Too big for 64 bits: a double.
        Case{"9223372036854775808", 9223372036854775808.0},
        // Every number style: exponent, parentheses, a trailing sign, the currency sign, bare points.
        Case{"1e3", 1000.0}, Case{"2.5E-1", 0.25}, Case{"(2.5)", -2.5}, Case{"5-", -5.0},
        Case{"\u00A43", 3.0}, Case{".5", 0.5}, Case{"5.", 5.0},
        // Anything else stays text, unchanged.
        Case{"True", std::string("True")}, Case{"", std::string("")}, Case{"1,2,3", std::string("1,2,3")},
        Case{"1e", std::string("1e")}, Case{"- 5", std::string("- 5")}, Case{"(5", std::string("(5")},
        Case{"-5-", std::string("-5-")}, Case{"0x1F", std::string("0x1F")},
        Case{"1e400", std::string("1e400")}, Case{"none", std::string("none")},
        Case{"1920x1080", std::string("1920x1080")}));

}  // namespace
}  // namespace Korvel::Analytics
