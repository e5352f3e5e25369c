#pragma once

#include <cstdint>
#include <optional>

namespace Korvel::Game::Features {

// The step bookkeeping of the first-level tutorial, apart from tiles and overlay: whether the guided
// sequence runs in this play and which overlay step comes next. The guide teaches two pairs: step 0
// points at the first tile of the first pair and a tap on it plays step 1 (its partner); after that merge
// step 2 points at the first tile of the second pair, a tap plays step 3, and after the second merge step
// 4 closes the guide. Taps and merges advance the same counter, one after the other.
class TutorialSequence {
public:
    // How a run of the step driver begins.
    enum class Opening {
        StartHints,  // the tutorial was shown before and is not guiding now: only the repeating hint
        FirstPlay,   // the very first play: record it, then open the overlay
        Continue,    // the guide is running: go on with the next step
    };
    // What a step does beside playing its overlay clip.
    enum class StepKind {
        FirstPair,   // step 0: show the overlay, only the first tile of the first pair is tappable
        SecondPair,  // step 2: after a pause, only the first tile of the second pair is tappable
        Closing,     // step 4: after a pause
        Plain,       // any other step: the clip only
    };

    static constexpr std::int32_t FIRST_PAIR_STEP = 0;
    static constexpr std::int32_t SECOND_PAIR_STEP = 2;
    static constexpr std::int32_t CLOSING_STEP = 4;

    static StepKind KindOf(std::int32_t step);

    // shownBefore: the stored flag was already set when this run began. A first play starts the guide
    // at its first run; its later runs go on with it.
    Opening Begin(bool shownBefore);
    // The next step to play, counted off; nothing once stepsCount steps are used up, which ends the guide.
    std::optional<std::int32_t> TakeStep(std::int32_t stepsCount);
    // A tap on the designated first tile of a pair: the step to play at once, counted off; nothing when
    // the guide no longer runs.
    std::optional<std::int32_t> TakeTapStep();
    // The overlay was skipped or ended; for good: a later Begin does not start the guide again.
    void Skip() {
        _isTutorial = false;
        _skipped = true;
    }

    bool IsTutorial() const { return _isTutorial; }
    std::int32_t StepIndex() const { return _stepIndex; }

private:
    bool _begun = false;
    bool _isTutorial = false;
    bool _skipped = false;
    std::int32_t _stepIndex = 0;
};

}  // namespace Korvel::Game::Features
