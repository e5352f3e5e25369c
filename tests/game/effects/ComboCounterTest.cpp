#include "game/effects/ComboCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Effects {
namespace {

TEST(ComboCounter, QuickMergesGrowARunAndASlowOneStartsAnew) {
    struct Case {
        float time;
        std::int32_t streak;
        const char* term;
    };
    const std::vector<Case> merges{
        {1.0f, 1, nullptr},       {2.0f, 2, "combo_nice"},
        {4.5f, 3, "combo_great"},  // exactly at the window's end still counts
        {5.0f, 4, "combo_count"}, {6.0f, 5, "combo_count"},
        {9.0f, 1, nullptr},                            // too slow
        {10.0f, 2, "combo_nice"}, {3.0f, 1, nullptr},  // the clock went back (a new play): no run across it
    };
    ComboCounter combo;
    for (const Case& merge : merges) {
        EXPECT_EQ(merge.streak, combo.Merge(merge.time)) << merge.time;
        const char* term = ComboCounter::TermFor(combo.Streak());
        EXPECT_EQ(merge.term ? std::string(merge.term) : std::string(),
                  term ? std::string(term) : std::string())
            << merge.time;
    }
    EXPECT_EQ(5, combo.Best());
}

}  // namespace
}  // namespace Korvel::Game::Effects
