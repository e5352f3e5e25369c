#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::UI::Widgets {

class AmbientCovers;

// A screen's slow decorative motion. It moves on game time (a paused game holds it still) and holds
// still while the screen is covered (see AmbientCovers); it goes on from where it stood.
class AmbientMotion : public Engine::Component {
protected:
    // Finds the covers of the enclosing objects; a derived Start must call it.
    void Start() override;
    void Update() final;
    // One frame's step of `seconds` of motion.
    virtual void Move(float seconds) = 0;

private:
    Engine::ObjectRef<AmbientCovers> _covers;
};

}  // namespace Korvel::UI::Widgets
