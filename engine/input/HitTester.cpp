/*
 * Picks the target under a screen point by walking the registered list once for each space,
 * stopping at the first space with a hit.
 */
#include "engine/input/HitTester.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Korvel::Engine {

Connection HitTester::Register(IHitTarget& target) {
    return _targets.Add(&target);
}

std::size_t HitTester::Count() const {
    std::size_t count = 0;
    _targets.Dispatch([&](IHitTarget*) { ++count; });
    return count;
}

IHitTarget* HitTester::HitTest(Vector2 screenPoint, const Camera& camera) const {
    const Vector2 worldPoint = camera.ScreenToWorldPoint(screenPoint);
    for (HitSpace space : {HitSpace::Ui, HitSpace::World}) {
        // UI rectangles are in pixels and world rectangles in units, so each space gets its own
        // form of the point.
        const Vector2 point = space == HitSpace::Ui ? screenPoint : worldPoint;
        IHitTarget* best = nullptr;
        _targets.Dispatch([&](IHitTarget* target) {
            if (target->Space() != space || !target->AcceptsHits() || !target->HitRect().Contains(point))
                return;
            // With equal orders the target visited later replaces the earlier one.
            if (best == nullptr || target->HitOrder() >= best->HitOrder())
                best = target;
        });
        if (best != nullptr)
            return best;
    }
    return nullptr;
}

}  // namespace Korvel::Engine
