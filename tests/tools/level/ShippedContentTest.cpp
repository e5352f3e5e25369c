// The shipped content holds together across files: what one asset promises, another must provide.
// Each level file on its own is the validator's (tools_level_validate_shipped_levels); that every
// collection has icons enough for the largest level is checked with the level assets.

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/text/Utf8.h"
#include "game/settings/IconsGeneratorSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Korvel::Engine::FontLibrary;
using Korvel::Engine::Resources;
using Korvel::Engine::SdlFontLoader;
using Korvel::Engine::Utf8;
using Korvel::Game::Settings::IconsGeneratorSettings;
using nlohmann::json;

// Each asset is read once and kept for the rest of the process. The map never moves its entries,
// so a returned reference stays good while others are loaded. A failed load leaves a null entry,
// so the next call tries again; the throw keeps the null from being dereferenced and fails the
// test that asked.
const json& Asset(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const json>> loaded;
    auto& asset = loaded[name];
    if (asset == nullptr)
        asset = Resources::LoadJson(name);
    if (asset == nullptr)
        throw std::runtime_error("asset " + name + " does not load");
    return *asset;
}

// An entry that is not a string becomes an empty name instead of being skipped, so positions here
// match those in the asset and a message about levels[i] points at the right slot.
std::vector<std::string> ListedLevels() {
    std::vector<std::string> names;
    for (const json& entry : Asset("Levels").at("levels"))
        names.push_back(entry.is_string() ? entry.get<std::string>() : "");
    return names;
}

TEST(ShippedContent, EveryLevelFileIsListedOnceAndEveryEntryNamesOne) {
    const std::vector<std::string> listed = ListedLevels();
    // A multiset keeps repeats, so the count below tells a missing level (0) from one listed twice
    // (2).
    std::multiset<std::string> entries(listed.begin(), listed.end());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_FALSE(listed[i].empty()) << "levels[" << i << "] is an empty slot";
        const auto file = Resources::FileOf(listed[i]);
        EXPECT_TRUE(file && std::filesystem::exists(*file)) << "levels[" << i << "] names no file";
    }
    // The other direction, from files to entries. Only the folder itself is walked, not its
    // subfolders; levels/level_001.json is looked up as "levels/level_001".
    for (const auto& file : std::filesystem::directory_iterator(Resources::Folder() / "levels")) {
        if (file.path().extension() != Resources::EXTENSION)
            continue;
        const std::string name = "levels/" + file.path().stem().string();
        EXPECT_EQ(1u, entries.count(name)) << name << " is listed " << entries.count(name) << " times";
    }
}

TEST(ShippedContent, IconsAreDistinctSingleCodepointsTheEmojiFontDrawsInColour) {
    const auto settings = Resources::Load<IconsGeneratorSettings>(IconsGeneratorSettings::ASSET_NAME);
    ASSERT_NE(nullptr, settings);
    // The font below is a plain pointer obtained from this library, so the library stays in scope
    // for all the checks.
    FontLibrary fonts{std::make_unique<SdlFontLoader>()};
    Korvel::Engine::Font* emoji = fonts.Emoji();
    ASSERT_NE(nullptr, emoji);
    const auto collections = settings->IconsCollections();
    // Switching icons needs another collection.
    EXPECT_GE(collections.size(), 2u);
    for (const auto& collection : collections) {
        const auto& icons = collection->Icons();
        // The set drops repeats, so the sizes agree only if all icons differ. One icon in two
        // collections is allowed.
        EXPECT_EQ(icons.size(), std::set<std::string>(icons.begin(), icons.end()).size())
            << collection->Name() << " repeats an icon, so two icon numbers would look alike";
        for (const std::string& icon : icons) {
            const std::u32string codepoints = Utf8::Decode(icon);
            // Sequences (ZWJ, flags, skin tones, variation selectors) fall apart where a font lacks them.
            ASSERT_EQ(1u, codepoints.size()) << collection->Name() << ": \"" << icon << "\"";
            EXPECT_TRUE(FontLibrary::IsEmojiPresentation(codepoints[0]))
                << collection->Name() << ": \"" << icon << "\" is drawn as text";
            EXPECT_TRUE(emoji->HasGlyph(codepoints[0])) << collection->Name() << ": \"" << icon << "\"";
        }
    }
}

TEST(ShippedContent, CongratulationBandsRiseAndEveryLanguageHasTheirTexts) {
    const json& congratulations = Asset("congratulations");
    const std::string format = congratulations.at("congratulatoryFormat").get<std::string>();
    // The format needs the placeholder, or there would be no place to put a value in.
    EXPECT_NE(std::string::npos, format.find("{0}"));
    const json& bands = congratulations.at("congratulatoryTexts");
    ASSERT_FALSE(bands.empty());
    // Starting from 0 makes the first limit at least 1. Equal limits fail too: 10 followed by 10
    // is not a rise.
    std::int32_t previous = 0;
    for (const json& band : bands) {
        const std::string term = band.at("text").get<std::string>();
        const auto limit = band.at("scoreCount").get<std::int32_t>();
        EXPECT_GT(limit, previous) << term << ": limits must rise";
        previous = limit;
        for (const char* language : {"en", "ru", "ar"}) {
            const json& terms = Asset(std::string("locale/") + language).at("terms");
            // The key is looked for first because operator[] on a const json must not be given a
            // missing key.
            EXPECT_TRUE(terms.contains(term) && !terms[term].get<std::string>().empty())
                << language << " lacks \"" << term << "\"";
        }
    }
}

}  // namespace
