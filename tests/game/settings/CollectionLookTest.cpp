/*
 * Tests how the look of an icon collection is read from JSON: good colours, pattern names and
 * particle lists are taken, and a missing or wrong one falls back to the value in a default-built
 * CollectionLook. The first two tests read short inline texts through ReadAsset; the last reads
 * the shipped files and requires looks that report no problems and differ from one another.
 */
#include "game/settings/CollectionLook.h"

#include "game/settings/IconsCollection.h"
#include "game/settings/TestAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace Korvel::Game::Settings {
namespace {

using Tests::ReadAsset;

TEST(CollectionLook, ReadsColoursAndPatternsAndKeepsTheDefaultsForWhatIsMissing) {
    const auto read = ReadAsset<IconsCollection>(R"({"icons": ["🐙"], "look": {
        "accent": "#5CE1E6", "cardBottom": "#C8E8F480", "cardPattern": "waves",
        "backgroundPattern": "bubbles", "particles": ["#FFFFFF", "#2E86DE"]}})");
    ASSERT_TRUE(read.problems.empty());
    const CollectionLook& look = read.asset.Look();
    const CollectionLook defaults;
    EXPECT_EQ(Engine::Color::FromHex(0x5CE1E6), look.accent);
    // A colour of eight digits corresponds to FromHex with true as its second argument, one of six
    // digits to the call without it.
    EXPECT_EQ(Engine::Color::FromHex(0xC8E8F480, true), look.cardBottom);
    EXPECT_EQ(CollectionLook::CardPattern::Waves, look.cardPattern);
    EXPECT_EQ(CollectionLook::BackgroundPattern::Bubbles, look.backgroundPattern);
    EXPECT_EQ((std::vector{Engine::Color::White(), Engine::Color::FromHex(0x2E86DE)}), look.particles);
    EXPECT_EQ(defaults.cardTop, look.cardTop);
    EXPECT_EQ(defaults.backgroundTop, look.backgroundTop);
    // A collection without a look is painted in the default one.
    EXPECT_EQ(defaults, ReadAsset<IconsCollection>(R"({"icons": ["🐙"]})").asset.Look());
}

TEST(CollectionLook, AMistakeInTheLookIsAWarningAndKeepsTheCollection) {
    struct Case {
        const char* look;
        const char* path;
    };
    // Each text breaks one rule: a colour without #, one of five digits, one with letters that are
    // not hexadecimal, two unknown pattern names, and a list with one bad entry.
    const Case cases[] = {
        {R"({"accent": "5CE1E6"})", "look.accent"},
        {R"({"frame": "#12345"})", "look.frame"},
        {R"({"shadow": "#GG0000"})", "look.shadow"},
        {R"({"cardPattern": "polka"})", "look.cardPattern"},
        {R"({"backgroundPattern": "clouds"})", "look.backgroundPattern"},
        {R"({"particles": ["#FFFFFF", "red"]})", "look.particles"},
    };
    const CollectionLook defaults;
    for (const Case& c : cases) {
        const auto read =
            ReadAsset<IconsCollection>(std::string(R"({"icons": ["🐙"], "look": )") + c.look + "}");
        EXPECT_FALSE(read.HasErrors()) << c.look;
        ASSERT_EQ(1u, read.problems.size()) << c.look;
        // Only part of the path has to match, so an index after look.particles would be accepted
        // too.
        EXPECT_NE(std::string::npos, read.problems[0].path.find(c.path)) << c.look;
        EXPECT_EQ(std::vector<std::string>{"🐙"}, read.asset.Icons());
    }
    // The good colours of a partly wrong list stay.
    const auto partly =
        ReadAsset<IconsCollection>(R"({"icons": ["🐙"], "look": {"particles": ["#FFFFFF", "red"]}})");
    EXPECT_EQ(std::vector{Engine::Color::White()}, partly.asset.Look().particles);
    const auto none = ReadAsset<IconsCollection>(R"({"icons": ["🐙"], "look": {"particles": ["red"]}})");
    // With no good colour left, the default list is used, not an empty one.
    EXPECT_EQ(defaults.particles, none.asset.Look().particles);
}

TEST(CollectionLook, EveryShippedCollectionHasALookOfItsOwn) {
    // The names are fixed here, so a newly shipped collection is covered only once it is added.
    const char* names[] = {"animals", "fruits", "garden", "sea", "space", "sports", "sweets"};
    std::vector<CollectionLook> looks;
    for (const char* name : names) {
        const auto path = Engine::Resources::FileOf(std::string("icons/") + name);
        ASSERT_TRUE(path) << name;
        std::ifstream file(*path);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto read = ReadAsset<IconsCollection>(text);
        EXPECT_TRUE(read.problems.empty()) << name;
        // The vector holds the looks read so far, so each pair is compared once: seven names give
        // 21 comparisons.
        for (const CollectionLook& other : looks)
            EXPECT_FALSE(other == read.asset.Look()) << name;
        EXPECT_FALSE(read.asset.Look() == CollectionLook()) << name;
        looks.push_back(read.asset.Look());
    }
}

}  // namespace
}  // namespace Korvel::Game::Settings
