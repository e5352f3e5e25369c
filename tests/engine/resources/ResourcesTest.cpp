/*
 * Loads JSON assets by name and checks what comes back: a shared object or raw JSON on success,
 * null and a log message on failure. Load hands a reader to the asset type's FromJson, which
 * either fills a struct directly or lets a type registry choose the class. The folder and the
 * cache belong to Resources itself rather than to an instance, so the fixture points it at a
 * temporary folder before each test. The final tests cover how the assets folder is found and
 * reported.
 */
#include "engine/resources/Resources.h"

#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/TypeRegistry.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

// Both members are required when a level reads its rewards. The type is kept as plain text, so an
// unfamiliar reward name is not an error here.
struct Reward {
    std::string type;
    std::int32_t score = 0;
};

// A typed asset as the game writes them: plain members and a list of records.
struct Level {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // A negative value marks a level whose file gives no time, because an absent optional member
    // leaves the field as it was.
    float time = -1.0f;
    std::vector<Reward> rewards;

    // Problems are noted through the reader, not returned, so this hands back a level even if a
    // required member is missing. Load then gives null in its place.
    static Level FromJson(JsonReader& reader) {
        Level level;
        reader.Required("width", level.width);
        reader.Required("height", level.height);
        reader.Optional("time", level.time);
        // The callback runs once per entry with a reader that knows its position, which is how a
        // message can name rewards[1].score. A file without rewards leaves the list empty.
        reader.Array("rewards", Presence::Optional, [&](JsonReader& entry, std::size_t) {
            Reward reward;
            entry.Required("type", reward.type);
            entry.Required("score", reward.score);
            level.rewards.push_back(reward);
        });
        return level;
    }
};

// A polymorphic asset: the base loads through its registry.
struct Feature {
    // Features are owned through base pointers, so deletion needs the virtual destructor, and
    // dynamic_cast in the tests needs a polymorphic type.
    virtual ~Feature() = default;
    static TypeRegistry<Feature>& Types();
    // Returns an owning pointer where Level returns a value, since the concrete class is known
    // only after the type member is read. An unknown type gives null.
    static std::unique_ptr<Feature> FromJson(JsonReader& reader) { return Types().Create(reader); }
};

struct HintFeature : Feature {
    float delay = 5.0f;
    // The registry builds the object before its members are read, so a file without a delay keeps
    // 5 seconds.
    void Read(JsonReader& reader) { reader.Optional("delay", delay); }
};

// The registry is built on the first call and then shared. Registering a name twice throws, so
// registration has to stay inside this one-time initialiser.
TypeRegistry<Feature>& Feature::Types() {
    static TypeRegistry<Feature> types = [] {
        TypeRegistry<Feature> registry;
        registry.Register<HintFeature>("HintFeature");
        return registry;
    }();
    return types;
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(_assets);
        // Resources keeps its folder between tests, so it must be set again each time or it would
        // still point at the previous test's files.
        Resources::SetFolder(_assets);
    }

    // Takes a name in the form Load takes it, without the extension. The extension is appended as
    // text because replacing it would damage a name such as v1..2, where .2 would count as the
    // extension. The temporary stream closes at the end of its statement, so the file is complete
    // before a load reads it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = _assets / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TemporaryFolder _root{"korvel-resources"};
    // Initialised from the root, so it must be declared after it. Being a subfolder leaves room
    // for files outside the assets but still inside the temporary root.
    std::filesystem::path _assets = _root.Path() / "assets";
};

TEST_F(ResourcesTest, LoadsByNameAndSharesTheCachedAsset) {
    Write("levels/level_001", R"({"width": 4, "height": 6, "rewards": [{"type": "Hint", "score": 100}]})");
    Write("Analytics Services Provider", R"({"services": []})");

    auto level = Resources::Load<Level>("levels/level_001");
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(4, level->width);
    EXPECT_EQ(6, level->height);
    EXPECT_EQ(-1.0f, level->time);
    ASSERT_EQ(1u, level->rewards.size());
    EXPECT_EQ("Hint", level->rewards[0].type);
    EXPECT_EQ(level, Resources::Load<Level>("levels/level_001"));

    auto json = Resources::LoadJson("Analytics Services Provider");
    ASSERT_NE(nullptr, json);
    EXPECT_TRUE((*json)["services"].is_array());
    EXPECT_EQ(json, Resources::LoadJson("Analytics Services Provider"));

    Resources::ClearCache();
    auto reloaded = Resources::Load<Level>("levels/level_001");
    // The old pointer is still held, so its address cannot be reused, and a different address
    // proves that the file was read again. Clearing the cache does not invalidate assets in use.
    EXPECT_NE(level, reloaded);
    EXPECT_EQ(4, reloaded->width);
}

TEST_F(ResourcesTest, BadAssetsGiveNothingAndNameTheFileTheMemberAndTheReason) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // Columns count from 1. On the second line of the syntax case the space is column 1, the
    // quoted name fills 2 to 9, the colon is 10 and the stray brace is 12. The overflowing number
    // ends at column 16, and it fails the whole file although Level has no weight member.
    const Case cases[] = {
        {"broken/syntax", "{\"width\": 4,\n \"height\": }",
         "<b>[Resources]</b> broken/syntax.json: malformed JSON: parse error at line 2, column 12"},
        {"broken/empty", "", "broken/empty.json: malformed JSON: parse error at line 1, column 1"},
        {"broken/type", R"({"width": "four", "height": 6})",
         "broken/type.json: width: expected a 32-bit integer, found a string"},
        {"broken/missing", R"({"width": 4})", "broken/missing.json: height: required member is missing"},
        {"broken/reward",
         R"({"width": 4, "height": 6, "rewards": [{"type": "Hint", "score": 1}, {"type": "Shuffle"}]})",
         "broken/reward.json: rewards[1].score: required member is missing"},
        {"broken/overflow", "{\"width\": 4, \"height\": 6,\n \"weight\": 1e400}",
         "broken/overflow.json: malformed JSON: number overflow parsing '1e400' at line 2, column 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.text);
        // A capture per case keeps one case's message from satisfying the next.
        LogCapture capture;
        EXPECT_EQ(nullptr, Resources::Load<Level>(c.name));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error));
    }
}

TEST_F(ResourcesTest, UnknownMembersAreReportedButTheAssetLoads) {
    Write("levels/extra",
          R"({"width": 4, "height": 6, "tme": 30, "rewards": [{"type": "Hint", "score": 1, "count": 2}]})");
    LogCapture capture;
    auto level = Resources::Load<Level>("levels/extra");
    ASSERT_NE(nullptr, level);
    // The misspelt member is not taken for time, so the default stays and the warning is the sole
    // hint of the mistake.
    EXPECT_EQ(-1.0f, level->time);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "levels/extra.json: tme: unknown member"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "levels/extra.json: rewards[0].count: unknown member"));
}

TEST_F(ResourcesTest, PolymorphicAssetLoadsThroughItsRegistry) {
    Write("features/Hints", R"({"type": "HintFeature", "delay": 2.5})");
    Write("features/Unknown", R"({"type": "MagnetFeature"})");
    auto hint = Resources::Load<Feature>("features/Hints");
    ASSERT_NE(nullptr, dynamic_cast<const HintFeature*>(hint.get()));
    EXPECT_EQ(2.5f, dynamic_cast<const HintFeature&>(*hint).delay);

    LogCapture capture;
    EXPECT_EQ(nullptr, Resources::Load<Feature>("features/Unknown"));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "features/Unknown.json: type: unknown type \"MagnetFeature\""));

    // The text null is valid JSON, so this is not a parse error. An empty entry is allowed inside
    // a list, but a file that holds nothing else is reported.
    Write("features/Empty", "null");
    EXPECT_EQ(nullptr, Resources::Load<Feature>("features/Empty"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "features/Empty.json: the file holds no asset"));
}

TEST_F(ResourcesTest, MissingAssetGivesNothingWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(nullptr, Resources::Load<Level>("levels/level_999"));
    EXPECT_EQ(nullptr, Resources::LoadJson("ProductEvents"));
    // A missing file is a warning, unlike a broken one or a refused name, which are errors.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "levels/level_999.json: no such asset"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ProductEvents.json: no such asset"));
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheAssetsFolderAreRefused) {
    // The file is a valid level, so a name that reached it would load. A null result therefore
    // shows the name was refused, not that the content was bad.
    std::ofstream(_root.Path() / "secret.json") << R"({"width": 1, "height": 1})";
    // The explicit length of 20 keeps the characters after the embedded zero; without it the
    // string would end at "levels" and test nothing of the kind.
    const std::string names[] = {
        "../secret",
        "levels/../../secret",
        "..",
        "/etc/passwd",
        std::string(_root.Path() / "secret"),
        "..\\secret",
        std::string("levels\0/../../secret", 20),
        "",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        LogCapture capture;
        // The three ways to use a name must agree: no path, no typed asset and no raw JSON.
        EXPECT_EQ(std::nullopt, Resources::FileOf(name));
        EXPECT_EQ(nullptr, Resources::Load<Level>(name));
        EXPECT_EQ(nullptr, Resources::LoadJson(name));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Refused the asset name"));
    }
    // Dots inside a name are not a parent folder.
    Write("levels/v1..2", R"({"width": 1, "height": 2})");
    EXPECT_NE(nullptr, Resources::Load<Level>("levels/v1..2"));
}

TEST(ResourcesFolder, FoundFromTheVariableTheExecutableOrTheSourceTree) {
    TemporaryFolder root("korvel-assets-folder");
    std::filesystem::path beside = root.Path() / "beside";
    std::filesystem::path installed = root.Path() / "prefix";
    std::filesystem::create_directories(beside / "assets");
    std::filesystem::create_directories(installed / "bin");
    std::filesystem::create_directories(installed / "share/korvel-pairs/assets");

    // A folder given by the variable wins even though an assets folder exists beside the
    // executable.
    EXPECT_EQ(std::filesystem::path("/opt/assets"), Resources::FindFolder("/opt/assets", beside));
    EXPECT_EQ(beside / "assets", Resources::FindFolder("", beside));
    // From prefix/bin the search goes up one level and down into share.
    EXPECT_EQ(installed / "share/korvel-pairs/assets", Resources::FindFolder("", installed / "bin"));
    // Neither place exists relative to the root, so the source tree is the last resort, as it is
    // for an empty executable path.
    EXPECT_EQ(std::filesystem::path(KORVEL_SOURCE_ASSETS_DIR), Resources::FindFolder("", root.Path()));
    EXPECT_EQ(std::filesystem::path(KORVEL_SOURCE_ASSETS_DIR), Resources::FindFolder("", {}));
}

// The folder in use is found once: one the variable names is taken silently, a found one is named in
// the log, and a missing one is an error that says how to point the game at its data.
TEST(ResourcesFolder, AFoundFolderIsNamedAndAMissingOneIsAnError) {
    const char* set = std::getenv(Resources::ENVIRONMENT_VARIABLE);
    if (set == nullptr || *set == '\0')
        GTEST_SKIP() << "needs KORVEL_ASSETS_DIR, as CTest sets it";
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string chosen = set;
    TemporaryFolder root("korvel-assets-missing");
    struct Case {
        std::string variable;
        LogLevel level;
        std::string line;
    };
    // The order matters: the last case puts the original value back into the variable for the
    // tests that follow. An empty line means that nothing may be logged.
    const std::vector<Case> cases = {
        {(root.Path() / "none").string(), LogLevel::Error,
         "No assets folder at " + (root.Path() / "none").string() + "; set KORVEL_ASSETS_DIR"},
        {"", LogLevel::Info, "Assets from "},
        {chosen, LogLevel::Info, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.variable);
        ::setenv(Resources::ENVIRONMENT_VARIABLE, entry.variable.c_str(), 1);
        // Clearing the folder makes the next Folder call search again; otherwise the result of the
        // previous case would stay in use.
        Resources::SetFolder({});
        LogCapture capture;
        Resources::Folder();
        // The second call must add no message, which shows that the search result is kept.
        Resources::Folder();
        if (entry.line.empty())
            EXPECT_TRUE(capture.Messages().empty());
        else {
            EXPECT_TRUE(capture.Contains(entry.level, entry.line));
            EXPECT_EQ(1u, capture.Messages().size());
        }
    }
}

}  // namespace
}  // namespace Korvel::Engine
