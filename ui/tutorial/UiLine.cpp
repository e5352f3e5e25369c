/*
 * Maps the points into target space at each draw, refilling a member buffer to reuse its capacity.
 */
#include "ui/tutorial/UiLine.h"

#include "engine/render/RenderFrame.h"

namespace Korvel::UI::Tutorial {

void UiLine::DrawElement(Engine::RenderFrame& frame, const Engine::Affine2& localToTarget,
                         const Engine::Rect& rect, Engine::SortKey key, Engine::Color color) {
    if (_points.size() < 2)
        return;
    _targetPoints.clear();
    for (Engine::Vector2 point : _points)
        _targetPoints.push_back(localToTarget.Apply(point));
    // The width follows the mapped length of the x axis: at scale 2, the default 6 is drawn 12
    // wide.
    float scale = localToTarget.ApplyVector({1, 0}).Magnitude();
    frame.List().AddLine(_targetPoints, _width * scale, color, Engine::DrawSpace::Screen, key);
}

}  // namespace Korvel::UI::Tutorial
