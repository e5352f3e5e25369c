#include "game/features/TutorialSequence.h"

#include <gtest/gtest.h>

#include <optional>

namespace Korvel::Game::Features {
namespace {

using Opening = TutorialSequence::Opening;
using StepKind = TutorialSequence::StepKind;

constexpr std::int32_t STEPS = 5;

TEST(TutorialSequence, FirstPlayWalksFiveStepsAlternatingRunsAndTaps) {
    TutorialSequence sequence;
    // Level start: nothing stored yet.
    EXPECT_EQ(Opening::FirstPlay, sequence.Begin(false));
    EXPECT_EQ(0, sequence.TakeStep(STEPS));
    EXPECT_EQ(1, sequence.TakeTapStep());  // first tile of the first pair
    // First merge: the flag is stored only when the guide ends.
    EXPECT_EQ(Opening::Continue, sequence.Begin(false));
    EXPECT_EQ(2, sequence.TakeStep(STEPS));
    EXPECT_EQ(3, sequence.TakeTapStep());  // first tile of the second pair
    EXPECT_EQ(Opening::Continue, sequence.Begin(false));
    EXPECT_EQ(4, sequence.TakeStep(STEPS));
    EXPECT_TRUE(sequence.IsTutorial());

    // A later merge finds the steps used up and ends the guide; from then on only the hint runs.
    EXPECT_EQ(Opening::Continue, sequence.Begin(true));
    EXPECT_EQ(std::nullopt, sequence.TakeStep(STEPS));
    EXPECT_FALSE(sequence.IsTutorial());
    EXPECT_EQ(Opening::StartHints, sequence.Begin(true));
    EXPECT_EQ(std::nullopt, sequence.TakeTapStep());
}

TEST(TutorialSequence, SkipEndsTheGuideAtAnyStep) {
    TutorialSequence sequence;
    EXPECT_EQ(Opening::FirstPlay, sequence.Begin(false));
    EXPECT_EQ(0, sequence.TakeStep(STEPS));
    sequence.Skip();
    EXPECT_EQ(std::nullopt, sequence.TakeTapStep());
    EXPECT_EQ(Opening::StartHints, sequence.Begin(true));
    EXPECT_EQ(1, sequence.StepIndex());

    TutorialSequence early;  // skipped before the first run got to record the play
    early.Skip();
    EXPECT_EQ(Opening::StartHints, early.Begin(false));
    EXPECT_FALSE(early.IsTutorial());
}

TEST(TutorialSequence, ALaterPlayOnlyStartsTheHint) {
    TutorialSequence sequence;
    EXPECT_EQ(Opening::StartHints, sequence.Begin(true));
    EXPECT_FALSE(sequence.IsTutorial());
    EXPECT_EQ(std::nullopt, sequence.TakeTapStep());
}

TEST(TutorialSequence, StepKinds) {
    EXPECT_EQ(StepKind::FirstPair, TutorialSequence::KindOf(0));
    EXPECT_EQ(StepKind::Plain, TutorialSequence::KindOf(1));
    EXPECT_EQ(StepKind::SecondPair, TutorialSequence::KindOf(2));
    EXPECT_EQ(StepKind::Plain, TutorialSequence::KindOf(3));
    EXPECT_EQ(StepKind::Closing, TutorialSequence::KindOf(4));
    EXPECT_EQ(StepKind::Plain, TutorialSequence::KindOf(7));
}

}  // namespace
}  // namespace Korvel::Game::Features
