#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Korvel::UI::Popup {

// Shrinks a popup's frame so that the whole card fits on the screen: on a phone the card keeps its
// size, on a wide desktop window (a short canvas) it scales down, never up.
class PopupFitter : public Engine::Component {
public:
    // overhang: what sticks out of the card on each side (an emoji over its top edge), in card units;
    // margin: the part of the canvas, per axis, left free around it all.
    explicit PopupFitter(Engine::Vector2 overhang = {}, Engine::Vector2 margin = {0.06f, 0.06f})
        : _overhang(overhang), _margin(margin) {}

    // The scale that fits a card of that size into an area of that size.
    static float FitScale(Engine::Vector2 card, Engine::Vector2 area, Engine::Vector2 margin);

protected:
    void Awake() override { Fit(); }
    // After the canvas has followed a resize.
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    Engine::Vector2 _overhang;
    Engine::Vector2 _margin;
};

}  // namespace Korvel::UI::Popup
