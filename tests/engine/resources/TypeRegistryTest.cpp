/*
 * Builds objects from JSON entries by looking up the name in their type member, then lets the new
 * object read its own members. The fixture registers two classes and reads a list through the
 * registry, while an AssetReport collects problems with their paths. A bad entry becomes null in
 * its place, so one mistake does not stop the rest of the list.
 */
#include "engine/resources/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

// The registry hands out base pointers that own derived objects, so the destructor must be
// virtual.
struct Feature {
    virtual ~Feature() = default;
};

struct GravityFeature : Feature {
    std::string direction = "Down";
    // Called on an object that already has its defaults, so a missing direction leaves "Down".
    void Read(JsonReader& reader) { reader.Optional("direction", direction); }
};

struct BombFeature : Feature {
    std::int32_t count = 1;
    float seconds = 10.0f;
    void Read(JsonReader& reader) {
        // The initial 1 is no substitute for the member: a bomb without a count is reported.
        reader.Required("count", count);
        reader.Optional("seconds", seconds);
    }
};

class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        _registry.Register<GravityFeature>("GravityFeature");
        _registry.Register<BombFeature>("BombFeature");
    }

    // The report belongs to the caller, who reads it after the list is returned. Null results are
    // pushed as well, so an index in the list equals the index in the file. Text that is not JSON
    // makes parse throw and fails the test.
    std::vector<std::unique_ptr<Feature>> ReadFeatures(const char* text, AssetReport& report) {
        nlohmann::json json = nlohmann::json::parse(text);
        std::vector<std::unique_ptr<Feature>> features;
        JsonReader root(json, report);
        root.Array("features", Presence::Required,
                   [&](JsonReader& entry, std::size_t) { features.push_back(_registry.Create(entry)); });
        return features;
    }

    TypeRegistry<Feature> _registry;
};

TEST_F(TypeRegistryTest, BuildsEachEntryFromItsTypeAndKeepsEmptyEntries) {
    AssetReport report("level.json");
    auto features = ReadFeatures(R"({"features": [
        {"type": "GravityFeature", "direction": "Left"},
        null,
        {"type": "BombFeature", "count": 2}
    ]})",
                                 report);
    // A null entry is a deliberate gap and not a problem, so the report stays empty.
    EXPECT_TRUE(report.Problems().empty());
    ASSERT_EQ(3u, features.size());
    auto* gravity = dynamic_cast<GravityFeature*>(features[0].get());
    ASSERT_NE(nullptr, gravity);
    EXPECT_EQ("Left", gravity->direction);
    EXPECT_EQ(nullptr, features[1]);
    auto* bomb = dynamic_cast<BombFeature*>(features[2].get());
    ASSERT_NE(nullptr, bomb);
    EXPECT_EQ(2, bomb->count);
    // The file gives no seconds, so the default remains.
    EXPECT_EQ(10.0f, bomb->seconds);
}

TEST_F(TypeRegistryTest, UnknownMissingAndMalformedTypesAreReportedWithTheirPath) {
    AssetReport report("level.json");
    auto features = ReadFeatures(R"({"features": [
        {"type": "TeleportFeature", "range": 3},
        {"direction": "Up"},
        "GravityFeature",
        {"type": "BombFeature", "count": 1, "sound": "boom"}
    ]})",
                                 report);
    // Three of the four entries fail, yet the list keeps four places.
    ASSERT_EQ(4u, features.size());
    EXPECT_EQ(nullptr, features[0]);
    EXPECT_EQ(nullptr, features[1]);
    EXPECT_EQ(nullptr, features[2]);
    // An unknown member is reported but does not cost the object.
    EXPECT_NE(nullptr, features[3]);
    std::vector<std::string> lines;
    for (const auto& problem : report.Problems())
        lines.push_back(problem.ToString());
    // An entry whose type cannot be resolved gives a single line: its range or direction is not
    // reported as unknown too. The extra parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ((std::vector<std::string>{
                  "level.json: features[0].type: unknown type \"TeleportFeature\"",
                  "level.json: features[1].type: required member is missing",
                  "level.json: features[2]: expected an object, found a string",
                  "level.json: features[3].sound: unknown member",
              }),
              lines);
}

TEST_F(TypeRegistryTest, ATypeNameIsRegisteredOnce) {
    EXPECT_TRUE(_registry.Contains("BombFeature"));
    EXPECT_FALSE(_registry.Contains("Bomb"));
    // SetUp has already registered this name. A second registration throws instead of replacing
    // the first.
    EXPECT_THROW(_registry.Register<BombFeature>("BombFeature"), std::invalid_argument);
}

}  // namespace
}  // namespace Korvel::Engine
