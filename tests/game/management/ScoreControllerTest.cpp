/*
 * Checks that a score component adds up the points it receives as signals and reports the totals.
 * The fixture declares the signal type before it hands the bus to the component, then records what
 * the component reports, so a test fires signals or sets a score and compares the list.
 */
#include "game/management/ScoreController.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/input/AddScoreSignal.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Game::Management {
namespace {

class ScoreControllerTest : public ::testing::Test {
protected:
    ScoreControllerTest() {
        bus.DeclareSignal<Input::AddScoreSignal>();
        score.Constructor(bus);
        listener = score.UpdateScore.AddListener([this](std::int32_t value) { updates.push_back(value); });
    }

    Engine::Runtime runtime;
    Engine::SignalBus bus;
    ScoreController& score = Engine::GameObject::Create("Score").AddComponent<ScoreController>();
    std::vector<std::int32_t> updates;
    Engine::Connection listener;
};

TEST_F(ScoreControllerTest, AddsThePointsOfEveryMergeWhileEnabled) {
    bus.Fire(Input::AddScoreSignal(2));
    bus.Fire(Input::AddScoreSignal(5));
    score.SetEnabled(false);
    bus.Fire(Input::AddScoreSignal(100));
    score.SetEnabled(true);
    bus.Fire(Input::AddScoreSignal(1));
    // 2, then 2 + 5 = 7, then 7 + 1 = 8: the 100 fired while disabled is neither added nor
    // reported.
    EXPECT_EQ((std::vector<std::int32_t>{2, 7, 8}), updates);
    EXPECT_EQ(8, score.Score());
}

TEST_F(ScoreControllerTest, ARestoredScoreIsReportedAndCountedOn) {
    score.SetScore(40);
    bus.Fire(Input::AddScoreSignal(3));
    // Setting the score reports 40 by itself, and the signal adds to it: 40 + 3 = 43.
    EXPECT_EQ((std::vector<std::int32_t>{40, 43}), updates);
}

}  // namespace
}  // namespace Korvel::Game::Management
