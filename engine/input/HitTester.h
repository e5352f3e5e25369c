#pragma once

#include "engine/input/IHitTarget.h"
#include "engine/math/Vector2.h"
#include "engine/signals/CallbackList.h"
#include "engine/signals/Connection.h"

#include <cstddef>

namespace Korvel::Engine {

class Camera;

// Finds the top-most target under a screen point: UI targets first, then world targets; within a
// space the highest HitOrder wins, and among equal orders the one registered last.
class HitTester {
public:
    // The target stays registered while the connection lives.
    Connection Register(IHitTarget& target);
    // Null when no target accepting hits contains the point.
    IHitTarget* HitTest(Vector2 screenPoint, const Camera& camera) const;
    std::size_t Count() const;

private:
    mutable CallbackList<IHitTarget*> _targets;  // mutable: looking through them marks a dispatch
};

}  // namespace Korvel::Engine
