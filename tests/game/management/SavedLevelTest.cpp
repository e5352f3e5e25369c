/*
 * Checks the JSON form of a play in progress and the store that keeps it in the stored settings. A
 * record is taken from the tiles still in play, written as text and read back; text that is not a
 * complete record gives no value, and the report names the path of the problem. The store turns
 * such a failure into the empty record. Deleting an existing record also stops that store object
 * from writing again.
 */
#include "game/management/SavedLevel.h"

#include "engine/settings/StoredSettings.h"
#include "game/management/SavedLevelStore.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Korvel::Game::Management {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::StoredSettings;

// A tile with fixed values, enough for recording a play without a grid or a scene; free marks a
// tile that has left play.
class PlayTile final : public Grid::IGridTile {
public:
    PlayTile(Engine::Vector2Int position, std::int32_t id, bool free = false)
        : _position(position), _id(id), _free(free) {}
    Engine::Vector2Int Position() const override { return _position; }
    std::int32_t Id() const override { return _id; }
    bool IsFree() const override { return _free; }

private:
    Engine::Vector2Int _position;
    std::int32_t _id;
    bool _free;
};

SavedLevel SampleLevel() {
    // 45.4 and 74.6 have no exact binary form, so they show that the text keeps the short decimal
    // and still reads back as the same float.
    return {2, {{3, {0, 1}}, {3, {4, 7}}, {0, {2, 2}}}, 45.4f, 12, 74.6f};
}

TEST(SavedLevel, RecordsTheTilesStillInPlayInTheirOrder) {
    const PlayTile a({0, 0}, 1), gone({1, 0}, 1, true), b({2, 3}, 4), c({1, 1}, 4);
    // The free tile and the null entry are both skipped, and the other three keep their order.
    const std::vector<const Grid::IGridTile*> tiles = {&a, &gone, nullptr, &b, &c};
    const auto record = SavedLevel::FromPlay(5, tiles, 30.5f, 8, 12.0f);
    ASSERT_TRUE(record);
    EXPECT_EQ((SavedLevel{5, {{1, {0, 0}}, {4, {2, 3}}, {4, {1, 1}}}, 30.5f, 8, 12.0f}), *record);

    const std::vector<const Grid::IGridTile*> won = {&gone};
    // With only free tiles left there is nothing to go on playing, so no record is made.
    EXPECT_FALSE(SavedLevel::FromPlay(5, won, 30.5f, 8, 12.0f));
}

TEST(SavedLevel, StoredTextIsIndentedJsonThatReadsBackTheSameRecord) {
    const std::string text = SampleLevel().ToJson();
    EXPECT_EQ(R"({
    "levelIndex": 2,
    "tiles": [
        {
            "id": 3,
            "position": {
                "x": 0,
                "y": 1
            }
        },
        {
            "id": 3,
            "position": {
                "x": 4,
                "y": 7
            }
        },
        {
            "id": 0,
            "position": {
                "x": 2,
                "y": 2
            }
        }
    ],
    "time": 45.4,
    "score": 12,
    "duration": 74.6
})",
              text);
    Engine::AssetReport report("Saved_Level");
    EXPECT_EQ(SampleLevel(), SavedLevel::FromJson(text, report));
    EXPECT_TRUE(report.Problems().empty());
    // Whitespace is not significant.
    EXPECT_EQ(SampleLevel(), SavedLevel::FromJson(nlohmann::json::parse(text).dump(), report));
}

TEST(SavedLevel, ATextThatIsNoCompleteRecordReadsAsNothing) {
    struct Case {
        const char* text;
        const char* path;
    };
    // The path is empty when the text as a whole fails: no JSON, cut short, not an object, or a
    // number such as 1e999 that overflows. Otherwise it leads to the member, with list positions
    // from 0. A number given as a string is not converted, and a negative tile id is refused.
    const Case cases[] = {
        {"", ""},
        {"{\"levelIndex\": 2,", ""},
        {"[1, 2]", ""},
        {R"({"levelIndex": 1, "tiles": [], "time": 1e999, "score": 0, "duration": 0})", ""},
        {R"({"tiles": [], "time": 1, "score": 0, "duration": 0})", "levelIndex"},
        {R"({"levelIndex": 1, "time": 1, "score": 0, "duration": 0})", "tiles"},
        {R"({"levelIndex": 1, "tiles": [], "score": 0, "duration": 0})", "time"},
        {R"({"levelIndex": 1, "tiles": [], "time": 1, "duration": 0})", "score"},
        {R"({"levelIndex": 1, "tiles": [], "time": 1, "score": 0})", "duration"},
        {R"({"levelIndex": "1", "tiles": [], "time": 1, "score": 0, "duration": 0})", "levelIndex"},
        {R"({"levelIndex": 1, "tiles": [{"id": 2}], "time": 1, "score": 0, "duration": 0})",
         "tiles[0].position"},
        {R"({"levelIndex": 1, "tiles": [{"id": 2, "position": {"x": 1}}], "time": 1, "score": 0, "duration": 0})",
         "tiles[0].position.y"},
        {R"({"levelIndex": 1, "tiles": [{"id": -1, "position": {"x": 1, "y": 1}}], "time": 1, "score": 0,
             "duration": 0})",
         "tiles[0].id"},
    };
    for (const Case& c : cases) {
        // A new report for each case, because the check below looks at the first problem only.
        Engine::AssetReport report("Saved_Level");
        EXPECT_EQ(std::nullopt, SavedLevel::FromJson(c.text, report)) << c.text;
        ASSERT_TRUE(report.HasErrors()) << c.text;
        EXPECT_EQ(c.path, report.Problems().front().path) << c.text;
    }
}

class SavedLevelStoreTest : public ::testing::Test {
protected:
    Engine::StoredSettingsFolder _settings{"korvel-saved-level"};
    LogCapture _log;
};

TEST_F(SavedLevelStoreTest, WithoutARecordLoadGivesEmptyAndLogsTheEmptyText) {
    const SavedLevelStore store;
    // An index of -1 is what the empty record holds; callers get this record instead of an error.
    EXPECT_EQ(-1, store.Load().levelIndex);
    EXPECT_EQ(SavedLevel::Empty(), store.Load());
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "<b>[LevelSaver]:</b> Level:\n"));
}

TEST_F(SavedLevelStoreTest, ARecordOutlivesTheStoreAndTheRun) {
    SavedLevelStore store;
    store.Save(SampleLevel());
    EXPECT_TRUE(_log.Contains("<b>[LevelSaver]:</b> Level saved"));
    // Restarting before the read, and reading through a new store, shows that the record comes
    // from the stored settings and not from memory.
    _settings.Restart();
    EXPECT_EQ(SampleLevel(), SavedLevelStore().Load());
    EXPECT_EQ(SampleLevel().ToJson(), StoredSettings::GetString(SavedLevelStore::DEFAULT_KEY));
}

TEST_F(SavedLevelStoreTest, DeletingARecordBlocksLaterWritesOfTheScene) {
    SavedLevelStore store;
    store.Save(SampleLevel());
    store.Delete();
    EXPECT_TRUE(_log.Contains("<b>[LevelSaver]:</b> Level remove"));
    EXPECT_FALSE(StoredSettings::HasKey(SavedLevelStore::DEFAULT_KEY));
    // This save does nothing: a scene that is still closing down after the deletion cannot bring
    // the record back.
    store.Save(SampleLevel());
    EXPECT_FALSE(StoredSettings::HasKey(SavedLevelStore::DEFAULT_KEY));
    // The next scene's store may write again.
    SavedLevelStore next;
    // The block belongs to the store object and is not written to the settings, so a new store
    // starts without it.
    next.Save(SampleLevel());
    EXPECT_TRUE(StoredSettings::HasKey(SavedLevelStore::DEFAULT_KEY));
}

TEST_F(SavedLevelStoreTest, DeletingWithoutARecordChangesNothing) {
    SavedLevelStore store;
    // With nothing to delete the store is not blocked; otherwise a scene that began without a
    // record could never save its play.
    store.Delete();
    EXPECT_FALSE(store.IsDeleted());
    EXPECT_FALSE(_log.Contains("Level remove"));
    store.Save(SampleLevel());
    EXPECT_EQ(SampleLevel(), store.Load());
}

TEST_F(SavedLevelStoreTest, AnUnreadableRecordIsLoggedReadsAsNoneAndStaysStored) {
    // Lacks time, score and duration; the error expected below names time.
    const char* text = R"({"levelIndex": 2, "tiles": []})";
    StoredSettings::SetString("Saved_Level", text);
    EXPECT_EQ(SavedLevel::Empty(), SavedLevelStore().Load());
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Saved_Level: time: required member is missing"));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "The saved level cannot be read"));
    // Loading does not clear or rewrite what it cannot read, so the text stays until something
    // saves or deletes it.
    EXPECT_EQ(text, StoredSettings::GetString("Saved_Level"));
}

}  // namespace
}  // namespace Korvel::Game::Management
