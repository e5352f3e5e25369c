/*
 * Stands in for the tutorial overlay without drawing anything: it counts showings, lists played
 * steps and replaces each clip with a timed wait. Tests raise its two events themselves to act as
 * the player.
 */
#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"
#include "engine/signals/Event.h"
#include "game/features/ITutorialOverlay.h"

#include <cstdint>
#include <vector>

namespace Korvel::Game::Features::Testing {

// The tutorial overlay's screen stand-in: five steps whose clips each last CLIP seconds; it records what
// it was asked to show.
class TestOverlay final : public Engine::Component, public ITutorialOverlay {
public:
    static constexpr float CLIP = 0.25f;

    std::int32_t StepsCount() const override { return 5; }
    bool TryShow() override {
        ++shows;
        return true;
    }
    // Counts as a showing through TryShow, before the wait.
    Engine::Routine ShowRoutine() override {
        TryShow();
        co_await Engine::Seconds(CLIP);
    }
    void PlayStep(std::int32_t index) override { played.push_back(index); }
    Engine::Routine PlayStepRoutine(std::int32_t index) override {
        // The step is recorded before its clip's wait, so a routine stopped during the clip still
        // leaves its index in the list.
        PlayStep(index);
        co_await Engine::Seconds(CLIP);
    }
    Engine::Event<>& Skip() override { return skip; }
    Engine::Event<>& Next() override { return next; }
    // The overlay is itself the component that hosts the routines.
    Engine::Component& RoutineHost() override { return *this; }

    int shows = 0;
    std::vector<std::int32_t> played;
    Engine::Event<> skip;
    Engine::Event<> next;
};

}  // namespace Korvel::Game::Features::Testing
