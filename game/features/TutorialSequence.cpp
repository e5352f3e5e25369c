#include "game/features/TutorialSequence.h"

namespace Korvel::Game::Features {

TutorialSequence::StepKind TutorialSequence::KindOf(std::int32_t step) {
    switch (step) {
        case FIRST_PAIR_STEP:
            return StepKind::FirstPair;
        case SECOND_PAIR_STEP:
            return StepKind::SecondPair;
        case CLOSING_STEP:
            return StepKind::Closing;
        default:
            return StepKind::Plain;
    }
}

TutorialSequence::Opening TutorialSequence::Begin(bool shownBefore) {
    // The flag is stored only when the guide ends, so later runs of the same play go on with it.
    if (!shownBefore && !_begun && !_skipped) {
        _begun = true;
        _isTutorial = true;
        return Opening::FirstPlay;
    }
    return _isTutorial ? Opening::Continue : Opening::StartHints;
}

std::optional<std::int32_t> TutorialSequence::TakeStep(std::int32_t stepsCount) {
    // With five steps, index 4 is still handed out; the call after it ends the guide.
    if (_stepIndex >= stepsCount) {
        _isTutorial = false;
        return std::nullopt;
    }
    return _stepIndex++;
}

std::optional<std::int32_t> TutorialSequence::TakeTapStep() {
    if (!_isTutorial)
        return std::nullopt;
    return _stepIndex++;
}

}  // namespace Korvel::Game::Features
