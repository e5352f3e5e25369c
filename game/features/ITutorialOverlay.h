#pragma once

#include "engine/routines/Routine.h"
#include "engine/signals/Event.h"

#include <cstdint>

namespace Korvel::Engine {
class Component;
}

namespace Korvel::Game::Features {

// The tutorial overlay as the first-level tutorial drives it: numbered steps, each an animation of the
// overlay. The screen layer implements it; its controls raise Next (go on) and Skip (skipped or ended).
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;

    virtual std::int32_t StepsCount() const = 0;
    // Raises the overlay's show event and plays its show clip; true when the clip started.
    virtual bool TryShow() = 0;
    // TryShow, then waits for the show clip when it started.
    virtual Engine::Routine ShowRoutine() = 0;
    // Plays a step without waiting; an index outside the steps is reported by the overlay.
    virtual void PlayStep(std::int32_t index) = 0;
    // Plays a step and waits for its clip when it started.
    virtual Engine::Routine PlayStepRoutine(std::int32_t index) = 0;

    virtual Engine::Event<>& Skip() = 0;
    virtual Engine::Event<>& Next() = 0;
    // The component that owns the overlay's routines: stopping its routines stops the step waits and the
    // tutorial's runs started through Next.
    virtual Engine::Component& RoutineHost() = 0;
};

}  // namespace Korvel::Game::Features
