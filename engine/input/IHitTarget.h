#pragma once

#include "engine/math/Rect.h"

namespace Korvel::Engine {

// UI targets are screen rectangles (pixels, y down) and are tested before any world target; world
// targets are world rectangles (units, y up) seen through the camera.
enum class HitSpace { Ui, World };

// Something a pointer can hit: a rectangle and an order, higher orders lying on top. Pointer
// components register with the HitTester while they are enabled.
class IHitTarget {
public:
    virtual ~IHitTarget() = default;
    virtual HitSpace Space() const = 0;
    virtual Rect HitRect() const = 0;
    virtual int HitOrder() const = 0;
    // A target may refuse hits for a while (an interaction group switched off).
    virtual bool AcceptsHits() const { return true; }
};

}  // namespace Korvel::Engine
