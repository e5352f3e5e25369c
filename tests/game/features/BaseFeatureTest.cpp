/*
 * Checks how a feature is read from JSON by its type, cloned for a play and injected through its
 * base class. A counter feature registered for the tests stands for a concrete class. ReadFeature
 * gives each test the feature along with the problems reported while reading it.
 */
#include "game/features/BaseFeature.h"

#include "engine/di/Container.h"
#include "game/features/TestFeatures.h"
#include "game/settings/TestAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Korvel::Game::Features {
namespace {

using Tests::CounterFeature;

struct Read {
    std::unique_ptr<BaseFeature> feature;
    std::vector<Engine::AssetProblem> problems;
};

// The test types are registered before the read, since the type member has to be matched to a
// class. The result owns its feature and keeps no tie to the JSON or the report, which end with
// this call.
Read ReadFeature(const char* text) {
    Tests::RegisterTestFeatures();
    const nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("test.json");
    Read read;
    {
        // The reader lives in its own block, so it is gone before the problems are collected. The
        // path given here is the prefix of each problem's path, as in "features[0].stpe".
        Engine::JsonReader reader(json, report, "features[0]");
        read.feature = BaseFeature::FromJson(reader);
    }
    read.problems = report.Problems();
    return read;
}

TEST(BaseFeature, TheTypeNamesTheClassThatReadsTheRest) {
    const Read read = ReadFeature(R"({"type": "CounterFeature", "name": "Counter", "step": 3})");
    ASSERT_TRUE(read.problems.empty());
    const auto* counter = dynamic_cast<const CounterFeature*>(read.feature.get());
    ASSERT_NE(nullptr, counter);
    EXPECT_EQ(3, counter->Step());
    EXPECT_EQ("(Name: Counter; Type: CounterFeature)", counter->ToString());

    // A misspelt member is reported but doesn't cost the feature, and a missing name falls back to
    // the type.
    const Read unnamed = ReadFeature(R"({"type": "CounterFeature", "stpe": 3})");
    EXPECT_EQ("CounterFeature", unnamed.feature->Name());
    ASSERT_EQ(1u, unnamed.problems.size());
    EXPECT_EQ("features[0].stpe: unknown member",
              unnamed.problems[0].path + ": " + unnamed.problems[0].reason);

    EXPECT_EQ(nullptr, ReadFeature("null").feature);
    const Read unknown = ReadFeature(R"({"type": "Gravity"})");
    EXPECT_EQ(nullptr, unknown.feature);
    EXPECT_EQ("features[0].type", unknown.problems.at(0).path);
}

TEST(BaseFeature, ACloneKeepsTheConfigurationAndStartsItsOwnState) {
    const Read read = ReadFeature(R"({"type": "CounterFeature", "name": "Counter", "step": 2})");
    auto& asset = dynamic_cast<CounterFeature&>(*read.feature);
    const std::unique_ptr<IFeature> clone = asset.Clone();
    auto& copy = dynamic_cast<CounterFeature&>(*clone);
    EXPECT_NE(&asset, &copy);
    EXPECT_EQ(2, copy.Step());
    EXPECT_EQ("Counter", copy.Name());
    // One advance adds the step of 2 to the clone's count; the asset's stays at 0.
    copy.Advance();
    EXPECT_EQ(2, copy.Count());
    EXPECT_EQ(0, asset.Count());
}

TEST(BaseFeature, InjectionThroughTheBaseReachesTheClassesConstructor) {
    const Read read = ReadFeature(R"({"type": "CounterFeature"})");
    Tests::FeatureDependency dependency;
    Engine::Container container;
    container.BindInstance(dependency);
    // The container sees just the IInjectable base, yet the dependency must arrive in the derived
    // class.
    container.Inject(static_cast<Engine::IInjectable&>(*read.feature));
    EXPECT_EQ(&dependency, dynamic_cast<const CounterFeature&>(*read.feature).Dependency());
}

}  // namespace
}  // namespace Korvel::Game::Features
