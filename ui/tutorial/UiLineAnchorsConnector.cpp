/*
 * Keeps a UiLine's points on a set of anchors. Awake creates one point per living anchor, and
 * LateUpdate then rewrites those points in place every frame. Both first move this object to the
 * centre anchor, because the points are stored relative to it.
 */
#include "ui/tutorial/UiLineAnchorsConnector.h"

#include "engine/objects/Transform.h"
#include "ui/tutorial/UiLine.h"

#include <algorithm>

namespace Korvel::UI::Tutorial {

void UiLineAnchorsConnector::Awake() {
    MoveToCenter();
    UiLine* line = _line.Get();
    if (!line)
        return;
    std::vector<Engine::Vector2> points;
    for (const auto& anchor : _anchors) {
        if (anchor)
            points.push_back(LocalPoint(*anchor));
    }
    line->SetPoints(std::move(points));
}

void UiLineAnchorsConnector::LateUpdate() {
    MoveToCenter();
    UiLine* line = _line.Get();
    if (!line)
        return;
    std::size_t count = std::min(line->PointCount(), _anchors.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (const Anchor* anchor = _anchors[i].Get())
            line->SetPoint(i, LocalPoint(*anchor));
    }
}

void UiLineAnchorsConnector::MoveToCenter() {
    if (const Anchor* center = _centerAnchor.Get()) {
        Engine::Vector2 position = center->Position();
        Transform().SetPosition({position.x, position.y, Transform().Position().z});
    }
}

// Turns an anchor's position into the line's local units: 100 away at scale 2 becomes 50. A zero
// scale skips the division.
Engine::Vector2 UiLineAnchorsConnector::LocalPoint(const Anchor& anchor) const {
    Engine::Vector3 own = Transform().Position();
    float scale = Transform().LossyScale().x;
    Engine::Vector2 offset = anchor.Position() - Engine::Vector2{own.x, own.y};
    return scale == 0 ? offset : offset / scale;
}

}  // namespace Korvel::UI::Tutorial
