#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Korvel::UI::Tutorial {

// A polyline on a canvas, through points in its element's local units (the tutorial's connector
// lines). It never catches pointers.
class UiLine : public Engine::Graphic {
public:
    static constexpr float DEFAULT_WIDTH = 6;

    UiLine() { SetRaycastTarget(false); }

    const std::vector<Engine::Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Engine::Vector2> points) { _points = std::move(points); }
    void SetPoint(std::size_t index, Engine::Vector2 point) { _points.at(index) = point; }
    std::size_t PointCount() const { return _points.size(); }
    // In UI units.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

protected:
    void DrawElement(Engine::RenderFrame& frame, const Engine::Affine2& localToTarget,
                     const Engine::Rect& rect, Engine::SortKey key, Engine::Color color) override;

private:
    std::vector<Engine::Vector2> _points;
    std::vector<Engine::Vector2> _targetPoints;
    float _width = DEFAULT_WIDTH;
};

}  // namespace Korvel::UI::Tutorial
