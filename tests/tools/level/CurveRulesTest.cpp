/*
 * Feeds made-up difficulty curves to the curve rules and a small markdown table to the design
 * reader, and compares what comes back with a list. Check turns plain numbers into levels, runs a
 * default CurveRules over them and keeps the rule and index of each finding. The table supplies
 * what the rules take as input: which levels are breathers and where the last wave starts.
 */
#include "tools/level/CurveRules.h"

#include "tools/level/DesignTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

using Rule = CurveRules::Finding::Rule;

struct Found {
    Rule rule;
    std::size_t index;
    bool operator==(const Found&) const = default;
};

// The breathers and lastWaveStart are positions counted from 0, as is the index in a finding,
// while the level names made here count from 1. Without a lastWaveStart no level is held to the
// last wave's bounds.
std::vector<Found> Check(const std::vector<double>& difficulties,
                         const std::vector<std::size_t>& breathers = {},
                         std::optional<std::size_t> lastWaveStart = std::nullopt) {
    std::vector<CurveRules::Level> levels;
    for (std::size_t i = 0; i < difficulties.size(); ++i)
        levels.push_back({std::to_string(i + 1), difficulties[i],
                          std::find(breathers.begin(), breathers.end(), i) != breathers.end()});
    std::vector<Found> found;
    for (const CurveRules::Finding& finding : CurveRules{}.Check(levels, lastWaveStart))
        found.push_back({finding.rule, finding.index});
    return found;
}

TEST(CurveRules, FlagsDropsJumpsCrowdedBreathersAndALastWaveOutOfBounds) {
    const struct {
        const char* name;
        std::vector<double> difficulties;
        std::vector<std::size_t> breathers;
        std::optional<std::size_t> lastWaveStart;
        std::vector<Found> expected;
    } cases[] = {
        {"a steady rise", {0.1, 0.15, 0.2, 0.25, 0.3, 0.35}, {}, std::nullopt, {}},
        {"a dip of exactly the margin", {0.3, 0.2}, {}, std::nullopt, {}},
        {"a drop", {0.3, 0.35, 0.2}, {}, std::nullopt, {{Rule::Drop, 2}}},
        {"a drop marked a breather", {0.3, 0.35, 0.2}, {2}, std::nullopt, {}},
        {"a jump over the mean of the levels before",
         {0.1, 0.1, 0.1, 0.1, 0.1, 0.3},
         {},
         std::nullopt,
         {{Rule::Jump, 5}}},
        // Only the five before count: with the 0.1 six back the mean would be 0.183, 0.157 below 0.34.
        {"the window is five levels", {0.1, 0.2, 0.2, 0.2, 0.2, 0.2, 0.34}, {}, std::nullopt, {}},
        {"two breathers four levels apart",
         {0.3, 0.2, 0.25, 0.3, 0.35, 0.25},
         {1, 5},
         std::nullopt,
         {{Rule::Breathers, 5}}},
        {"two breathers five levels apart", {0.3, 0.2, 0.25, 0.3, 0.35, 0.4, 0.3}, {1, 6}, std::nullopt, {}},
        {"the last wave too easy and too hard",
         {0.54, 0.6, 0.65, 0.7, 0.75, 0.79, 0.81},
         {},
         0,
         {{Rule::LastWave, 0}, {Rule::LastWave, 6}}},
        {"a breather in the last wave is not held to it", {0.5, 0.6, 0.5, 0.6}, {2}, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Check(c.difficulties, c.breathers, c.lastWaveStart)) << c.name;
}

// Level 3 counts as a breather though the word is in capitals, and the line below the table does
// not count. The last wave starts at 3, the first numbered row after the last wave heading.
TEST(DesignTable, ReadsBreathersAndTheLastWavesFirstLevel) {
    std::istringstream in(R"(# Level design
| Level | Grid | Intent |
|---|---|---|
| **Wave 1** | | **First steps** |
| 1 | 4 × 4 | Tutorial |
| 2 | 4 × 6 | Breather: a small board |
| **Wave 2** | | **Gravity** |
| 3 | 5 × 6 | A BREATHER in capitals |
| 4 | 5 × 8 | Wave peak |
Breather outside the table
)");
    const DesignTable table = DesignTable::Read(in);
    EXPECT_EQ((std::set<std::string>{"2", "3"}), table.breathers);
    EXPECT_EQ("3", table.lastWaveStart);

    std::istringstream none("no table at all\n");
    const DesignTable empty = DesignTable::Read(none);
    EXPECT_TRUE(empty.breathers.empty());
    EXPECT_FALSE(empty.lastWaveStart);
}

}  // namespace
}  // namespace Korvel::Tools::Level
