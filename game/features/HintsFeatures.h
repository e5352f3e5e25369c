#pragma once

#include "engine/routines/Routine.h"
#include "game/features/BaseFeature.h"
#include "game/pathfinding/PairFinder.h"

namespace Korvel::Game::Features {

// Hints: switches on the pair finder's repeating hint, which blinks a connectable pair and then waits
// `waitTime` seconds, for the rest of the play. Later applications find it running and change nothing.
//
//     {"type": "HintsFeatures", "waitTime": 3}
class HintsFeatures final : public Feature<HintsFeatures> {
public:
    static constexpr const char* TYPE = "HintsFeatures";
    static constexpr float DEFAULT_WAIT_TIME = 3.0f;

    void Constructor(Pathfinding::PairFinder* pairFinder) { _pairFinder = pairFinder; }

    // Ends in the frame it starts; it does not wait for any hint.
    Engine::Routine Append() override;
    void Read(Engine::JsonReader& reader) override;

    float WaitTime() const { return _waitTime; }

private:
    float _waitTime = DEFAULT_WAIT_TIME;
    Pathfinding::PairFinder* _pairFinder = nullptr;
};

}  // namespace Korvel::Game::Features
