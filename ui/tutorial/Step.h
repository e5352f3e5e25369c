#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/objects/Transform.h"
#include "engine/signals/Event.h"
#include "ui/tutorial/Anchor.h"

#include <string>
#include <vector>

namespace Korvel::UI::Tutorial {

// A screen element (a pointing hand, a frame) and the anchor it is moved onto when its step plays.
struct RectAndAnchor {
    Engine::ObjectRef<Engine::Transform> Rect;
    Engine::ObjectRef<Tutorial::Anchor> Anchor;
};

// One numbered step of the tutorial overlay: its clip and the elements placed before the clip plays.
// Begin is raised when the step starts, End when the next one replaces it.
struct Step {
    std::string AnimationName;
    std::vector<RectAndAnchor> RectAndAnchors;
    Engine::Event<> Begin;
    Engine::Event<> End;
};

}  // namespace Korvel::UI::Tutorial
