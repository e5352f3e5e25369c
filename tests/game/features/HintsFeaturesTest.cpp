#include "game/features/HintsFeatures.h"

#include "engine/objects/GameObject.h"
#include "game/features/FeatureTestSupport.h"
#include "game/grid/Tile.h"
#include "game/pathfinding/PairFinder.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::Game::Features {
namespace {

using Game::Testing::GameSceneFixture;
using Testing::ReadFeature;

TEST(HintsFeatures, StartsTheRepeatingHintWithItsWaitTimeAndEndsAtOnce) {
    GameSceneFixture scene;
    scene.Build({"AB", "AB"});
    auto& host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    const ReadFeature asset(R"({"type": "HintsFeatures", "waitTime": 1})");
    ASSERT_TRUE(asset.problems.empty());
    std::unique_ptr<IFeature> hints = asset.feature->Clone();
    scene.container.Inject(dynamic_cast<Engine::IInjectable&>(*hints));

    EXPECT_EQ(0, Testing::RunToEnd(scene.driver, host, hints->Append()));
    EXPECT_TRUE(scene.pairFinder->IsShowingInfiniteHints());
    scene.driver.Step(2);
    EXPECT_TRUE(scene.At(0, 0).IsBlinkHighlighting());
    EXPECT_TRUE(scene.At(0, 1).IsBlinkHighlighting());

    // One blink lasts three seconds; with a wait of one second (not the default three) the next cycle
    // has begun by four and shows a pair of the grid as it is then.
    scene.At(0, 0).Remove();
    scene.At(0, 1).Remove();
    scene.driver.RunFor(4.2);
    EXPECT_TRUE(scene.At(1, 0).IsBlinkHighlighting());
}

TEST(HintsFeatures, WithoutAPairFinderDoesNothing) {
    Testing::HeadlessLoop loop;
    HintsFeatures hints;
    hints.Constructor(nullptr);
    EXPECT_EQ(0, loop.RunToEnd(hints.Append()));
}

TEST(HintsFeaturesAsset, RefusesANegativeWaitTime) {
    const ReadFeature asset(R"({"type": "HintsFeatures", "waitTime": -1})");
    ASSERT_EQ(1u, asset.problems.size());
    EXPECT_FLOAT_EQ(HintsFeatures::DEFAULT_WAIT_TIME, asset.As<HintsFeatures>().WaitTime());
}

}  // namespace
}  // namespace Korvel::Game::Features
