#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Korvel::UI::Tutorial {

// A point on the screen that tutorial pointers are moved onto, with the scale they take there. Screen
// points are canvas space: pixels from the bottom-left corner, y up, where UI elements' world corners
// lie.
class Anchor : public Engine::Component {
public:
    virtual Engine::Vector2 Position() const { return {}; }
    virtual float Scale() const { return 1; }
};

}  // namespace Korvel::UI::Tutorial
