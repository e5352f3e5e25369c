/*
 * Flattens the component's points to 2D world positions, applying its transform when they are
 * local, and queues them as one line command in the frame's draw list.
 */
#include "engine/render/LineRenderer.h"

#include "engine/objects/Transform.h"
#include "engine/render/RenderFrame.h"

namespace Korvel::Engine {

void LineRenderer::Draw(RenderFrame& frame) {
    // A strip needs at least one segment, hence two points.
    if (_positions.size() < 2 || _color.a <= 0 || _width <= 0)
        return;
    _worldPoints.clear();
    if (_useWorldSpace) {
        for (const Vector3& p : _positions)
            _worldPoints.emplace_back(p.x, p.y);
    } else {
        const Trs world = Transform().World();
        for (const Vector3& p : _positions)
            _worldPoints.push_back(Vector2(world.TransformPoint(p)));
    }
    frame.List().AddLine(_worldPoints, _width, _color, DrawSpace::World, {_sortingLayer, _sortingOrder});
}

}  // namespace Korvel::Engine
