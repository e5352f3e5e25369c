#include "game/generators/TileSetPreference.h"

#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "game/settings/IconsCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {
namespace {

using Settings::IconsCollection;

class TileSetPreferenceTest : public ::testing::Test {
protected:
    TileSetPreferenceTest() { Engine::StoredSettings::Open(_folder.Path()); }
    ~TileSetPreferenceTest() override { Engine::StoredSettings::Close(); }

    static std::shared_ptr<const IconsCollection> Collection(const char* name, std::size_t icons) {
        return std::make_shared<const IconsCollection>(name, std::vector<std::string>(icons, "x"));
    }
    static std::string NameOf(const std::shared_ptr<const Settings::IIconsCollection>& collection) {
        return collection ? collection->Name() : "(random)";
    }

    Engine::TemporaryFolder _folder{"korvel-tile-set"};
    const TileSetPreference::Collections _enabled{Collection("Fruits", 20), Collection("Tiny", 4),
                                                  Collection("Animals", 20)};
};

// A deal takes the stored set only while it is enabled and holds the deal's icons.
TEST_F(TileSetPreferenceTest, ADealTakesTheStoredSetOnlyWhenItServesTheDeal) {
    const struct {
        const char* stored;
        int icons;
        const char* dealt;
    } cases[] = {
        {"", 8, "(random)"},         // no choice
        {"Animals", 8, "Animals"},   // the choice
        {"Tiny", 8, "(random)"},     // too few icons for this deal
        {"Tiny", 4, "Tiny"},         // enough for a small one
        {"Space", 8, "(random)"},    // no longer enabled
        {"animals", 8, "(random)"},  // names compare exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + std::string(" for ") + std::to_string(c.icons));
        TileSetPreference::Store(c.stored);
        EXPECT_EQ(c.stored, TileSetPreference::Stored());
        EXPECT_EQ(c.dealt, NameOf(TileSetPreference::Find(_enabled, c.icons)));
    }
}

// The menu's control steps through random and the sets that serve every level, and around again.
TEST_F(TileSetPreferenceTest, TheChoicesGoRoundFromRandomThroughTheSetsWithEnoughIcons) {
    std::vector<std::string> seen;
    for (int press = 0; press < 4; ++press) {
        const auto next = TileSetPreference::Next(_enabled, 16);
        TileSetPreference::Store(next ? next->Name() : std::string());
        seen.push_back(NameOf(next));
    }
    EXPECT_EQ((std::vector<std::string>{"Fruits", "Animals", "(random)", "Fruits"}), seen);
    TileSetPreference::Store("Space");
    EXPECT_EQ("Fruits", NameOf(TileSetPreference::Next(_enabled, 16))) << "a stale choice counts as random";
}

}  // namespace
}  // namespace Korvel::Game::Generators
