#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Korvel::Engine {
class RectTransform;
class Transform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

class BackdropPicture;

// The full-screen scenery behind the menu, the splash and the loading screen: a violet gradient and,
// where a screen wants a focus, slowly turning light rays over a soft glow.
class ScreenBackdrop {
public:
    static constexpr Engine::Color TOP = Engine::Color::FromHex(0x6C4BF0);
    static constexpr Engine::Color BOTTOM = Engine::Color::FromHex(0x1E1150);
    static constexpr float RAYS_ANGLE_PER_SECOND = 6;

    // The gradient over the whole canvas; make it first, so that everything else draws over it.
    static BackdropPicture& Gradient(Engine::RectTransform& canvas);
    // Rays of `length` units over a glow as wide, turning about the point at (anchor, position) of the
    // backdrop.
    static Engine::RectTransform& Rays(BackdropPicture& backdrop, Engine::Vector2 anchor,
                                       Engine::Vector2 position, float length);
};

}  // namespace Korvel::UI::Widgets
