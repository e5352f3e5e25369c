#pragma once

#include "ui/tutorial/Anchor.h"

namespace Korvel::UI::Tutorial {

// An anchor on a screen element (a HUD button the tutorial points at).
class UiAnchor : public Anchor {
public:
    explicit UiAnchor(float scale = 1) : _scale(scale) {}

    // The element's world position; (0, 0) when the object is not a screen element.
    Engine::Vector2 Position() const override;
    float Scale() const override { return _scale; }

private:
    float _scale;
};

}  // namespace Korvel::UI::Tutorial
