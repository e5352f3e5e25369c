#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <cstdint>

namespace Korvel::UI::Widgets {

class AmbientCovers;

// A screen's slow decorative motion. It moves on game time (a paused game holds it still) and holds
// still while the screen is covered (see AmbientCovers); it goes on from where it stood. It steps
// STEPS_PER_SECOND times a second of game time, every motion in the same frames: slow decoration needs no
// more, and the frames between, unchanged, are not drawn again.
class AmbientMotion : public Engine::Component {
public:
    static constexpr double STEPS_PER_SECOND = 30;

protected:
    // Finds the covers of the enclosing objects; a derived Start must call it.
    void Start() override;
    void Update() final;
    // One frame's step of `seconds` of motion.
    virtual void Move(float seconds) = 0;

private:
    Engine::ObjectRef<AmbientCovers> _covers;
    // Game time not yet moved through, and the step it was last moved in.
    float _pending = 0;
    std::int64_t _step = -1;
};

}  // namespace Korvel::UI::Widgets
