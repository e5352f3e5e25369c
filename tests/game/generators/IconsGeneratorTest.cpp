/*
 * Checks how the icons generator draws a collection and then icons from it. The fixture offers two
 * enabled collections and a disabled one, and seeds the shared random generator so that each test
 * starts from the same state. Log capture lets the tests check messages as well as results.
 */
#include "game/generators/IconsGenerator.h"

#include "engine/platform/Random.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {
namespace {

using Settings::IconsCollection;
using Settings::IIconsCollection;

class IconsGeneratorTest : public ::testing::Test {
protected:
    IconsGeneratorTest() : _settings({{true, _fruits}, {false, _hidden}, {true, _animals}}) {
        _generator.Constructor(_settings);
        Engine::Random::InitState(3);
    }

    // The three collections must stay declared above _settings: members are initialised in
    // declaration order, and the constructor builds _settings from these pointers.
    std::shared_ptr<const IconsCollection> _fruits =
        std::make_shared<const IconsCollection>("Fruits", std::vector<std::string>{"a", "b", "c", "d", "e"});
    std::shared_ptr<const IconsCollection> _hidden =
        std::make_shared<const IconsCollection>("Hidden", std::vector<std::string>{"x"});
    std::shared_ptr<const IconsCollection> _animals =
        std::make_shared<const IconsCollection>("Animals", std::vector<std::string>{"1", "2", "3"});
    Settings::IconsGeneratorSettings _settings;
    IconsGenerator _generator;
    Engine::LogCapture _log;
};

TEST_F(IconsGeneratorTest, DrawsEveryEnabledCollectionThatIsNotExcluded) {
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(_generator.GetRandomIconsCollection()->Name());
    // Fifty draws bring up both enabled collections and never the disabled "Hidden".
    EXPECT_EQ((std::set<std::string>{"Animals", "Fruits"}), drawn);
    EXPECT_TRUE(_log.Contains("<b>[Icons Generator]</b> Icons collection = (Name: Fruits; Icons count: 5)"));

    // The argument lists collections to leave out. Without Fruits only Animals remains, so all
    // twenty draws must give it; without both the result is null.
    const IIconsCollection* current[] = {_fruits.get()};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(_animals, _generator.GetRandomIconsCollection(current));
    const IIconsCollection* both[] = {_fruits.get(), _animals.get()};
    EXPECT_EQ(nullptr, _generator.GetRandomIconsCollection(both));
}

TEST_F(IconsGeneratorTest, DrawsDistinctIconsUpToTheCollectionsSize) {
    const auto five = _generator.GetRandomIcons(_fruits.get(), 8);
    EXPECT_EQ((std::set<std::string>{"a", "b", "c", "d", "e"}),
              std::set<std::string>(five.begin(), five.end()));
    // The size is checked apart from the set, which would hide a repeated icon. Asking for 8 of 5
    // gives 5.
    EXPECT_EQ(5u, five.size());
    const auto three = _generator.GetRandomIcons(_fruits.get(), 3);
    EXPECT_EQ(3u, std::set<std::string>(three.begin(), three.end()).size());
    EXPECT_TRUE(_generator.GetRandomIcons(_fruits.get(), 0).empty());
    EXPECT_TRUE(_generator.GetRandomIcons(nullptr, 3).empty());
    // Neither a zero count nor a null collection logs an error. This check has to come before the
    // negative count, which does log one.
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Error, ""));
    EXPECT_TRUE(_generator.GetRandomIcons(_fruits.get(), -1).empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Parameter 'count' cannot be negative!"));
}

TEST_F(IconsGeneratorTest, TheOrderIsRandomAndASeedRepeatsIt) {
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 20; ++i)
        orders.insert(_generator.GetRandomIcons(_fruits.get(), 5));
    // Each draw takes all five icons, so the results can differ only in their order.
    EXPECT_GT(orders.size(), 1u);
    Engine::Random::InitState(11);
    const auto first = _generator.GetRandomIcons(_fruits.get(), 5);
    // Seeding again restarts the random sequence; without it the second draw would carry on from
    // where the first stopped.
    Engine::Random::InitState(11);
    EXPECT_EQ(first, _generator.GetRandomIcons(_fruits.get(), 5));
}

// Neither entry can be drawn: one has icons but is disabled, the other is enabled but holds no
// collection.
TEST(IconsGenerator, WithNoCollectionEnabledThereIsNothingToDraw) {
    const Settings::IconsGeneratorSettings settings(
        {{false, std::make_shared<const IconsCollection>("Off", std::vector<std::string>{"a"})},
         {true, nullptr}});
    IconsGenerator generator;
    generator.Constructor(settings);
    EXPECT_EQ(nullptr, generator.GetRandomIconsCollection());
}

}  // namespace
}  // namespace Korvel::Game::Generators
