/*
 * Tests the reading of reward names, the level list and the icon collection settings. Two tests
 * write small JSON assets and load them by name through Resources, one to see what becomes of
 * entries that fail, the other to see which collections are offered. The last loads the shipped
 * data the same way and ties both together: each collection must hold enough icons for the most
 * demanding level.
 */
#include "engine/resources/Resources.h"
#include "game/features/FeatureTypes.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/settings/LevelList.h"
#include "game/settings/RewardType.h"
#include "game/settings/TestAssets.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Settings {
namespace {

TEST(RewardType, NamesAreTheStoredKeysParts) {
    EXPECT_EQ("Hint", RewardTypeName(RewardType::Hint));
    EXPECT_EQ("Shuffle", RewardTypeName(RewardType::Shuffle));
    EXPECT_EQ("7", RewardTypeName(static_cast<RewardType>(7)));
    EXPECT_EQ(RewardType::Shuffle, ParseRewardType("Shuffle"));
    // Parsing is case-sensitive, and an unmatched name gives an empty optional, not some default
    // reward.
    EXPECT_EQ(std::nullopt, ParseRewardType("hint"));
}

TEST(LevelList, ALevelThatDoesNotLoadLeavesItsEntryEmpty) {
    const Tests::TestAssets assets;
    assets.Write("levels/a", R"({"gridSettings": {"size": [2, 2]}})");
    assets.Write("levels/broken", R"({"gridSettings": {"size": [0, 2]}})");
    assets.Write("levels/c", R"({"gridSettings": {"size": [4, 4]}})");
    assets.Write("Levels",
                 R"({"levels": ["levels/a", "levels/broken", null, "levels/missing", 3, "levels/c"]})");
    // Capturing begins before the load, since the checks at the end read the messages it logs.
    Engine::LogCapture log;

    const auto list = Engine::Resources::Load<LevelList>(LevelList::ASSET_NAME);
    ASSERT_NE(nullptr, list);
    const auto& levels = list->Levels();
    // All six entries keep their places, so an index still means the same level: 0 and 5 load,
    // while 1 has a size of 0 by 2, 2 is null, 3 names an asset that was not written and 4 is a
    // number.
    ASSERT_EQ(6u, levels.size());
    EXPECT_EQ(Engine::Vector2Int(2, 2), levels[0]->GridSettings()->Size());
    EXPECT_EQ(nullptr, levels[1]);
    EXPECT_EQ(nullptr, levels[2]);
    EXPECT_EQ(nullptr, levels[3]);
    EXPECT_EQ(nullptr, levels[4]);
    EXPECT_EQ(Engine::Vector2Int(4, 4), levels[5]->GridSettings()->Size());
    // The broken file names its own problem.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "levels/broken.json: gridSettings.size"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "levels[1]: the level \"levels/broken\" did not load"));
}

TEST(IconsGeneratorSettings, OffersTheEnabledCollectionsInOrder) {
    const Tests::TestAssets assets;
    assets.Write("icons/fruits", R"({"name": "Fruits", "icons": ["🍎", "🍌"]})");
    assets.Write("IconsGeneratorSettings", R"({"iconsCollections": [
        {"enabled": true, "collection": "icons/fruits"},
        {"enabled": false, "collection": {"name": "Off", "icons": ["x"]}},
        {"collection": {"icons": ["a", "b", "c"]}}]})");

    const auto settings = Engine::Resources::Load<IconsGeneratorSettings>(IconsGeneratorSettings::ASSET_NAME);
    ASSERT_NE(nullptr, settings);
    const auto collections = settings->IconsCollections();
    // Two of three are offered: the second is switched off, while the third, with no enabled
    // member, counts as enabled and, having no name, is called Collection.
    ASSERT_EQ(2u, collections.size());
    EXPECT_EQ("(Name: Fruits; Icons count: 2)", collections[0]->ToString());
    EXPECT_EQ("(Name: Collection; Icons count: 3)", collections[1]->ToString());
}

// The shipped data: every level of the list loads, with icons enough in every collection.
TEST(ShippedAssets, TheLevelListAndTheIconSettingsLoad) {
    // Shipped levels carry features, as the game registers them at start-up.
    Features::FeatureTypes::Register();
    Engine::LogCapture log;
    const auto list = Engine::Resources::Load<LevelList>(LevelList::ASSET_NAME);
    ASSERT_NE(nullptr, list);
    ASSERT_FALSE(list->Levels().empty());
    // Ends as the largest need of any level, because every collection is held to it below.
    std::int32_t mostIcons = 0;
    for (const auto& level : list->Levels()) {
        ASSERT_NE(nullptr, level);
        mostIcons = std::max(mostIcons, level->UniqueImages());
    }
    const auto settings = Engine::Resources::Load<IconsGeneratorSettings>(IconsGeneratorSettings::ASSET_NAME);
    ASSERT_NE(nullptr, settings);
    ASSERT_FALSE(settings->IconsCollections().empty());
    for (const auto& collection : settings->IconsCollections())
        EXPECT_GE(static_cast<std::int32_t>(collection->Icons().size()), mostIcons) << collection->Name();
    // The streamed text is evaluated only when the check fails, and by then the log holds a
    // message, so front() has an element to return.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "")) << log.Messages().front().text;
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace Korvel::Game::Settings
