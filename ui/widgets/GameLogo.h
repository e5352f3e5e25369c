#pragma once

#include "engine/math/Vector2.h"

namespace Korvel::Engine {
class RectTransform;
class Transform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

// The game's logo: a row of tile cards with their icons, two matching pairs, over a card with the
// game's name. The tiles bob out of step when the logo is animated (the menu's idle life).
class GameLogo {
public:
    static constexpr const char* NAME = "Korvel Pairs";
    static constexpr Engine::Vector2 SIZE{900, 470};

    // The logo centred at (anchor, position) of the parent, SIZE units large.
    static Engine::RectTransform& Build(Engine::Transform& parent, Engine::Vector2 anchor,
                                        Engine::Vector2 position, bool animated = true);
};

}  // namespace Korvel::UI::Widgets
