#include "engine/render/Fill.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Direction angles in texture space (v down): 0 = towards +u, pi/2 = towards +v (down on screen).
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Bottom:
            return PI / 2;
        case FillOrigin::Left:
            return PI;
        case FillOrigin::Top:
            return -PI / 2;
    }
    return 0;
}

// Where a ray from the centre at `angle` leaves the unit square.
Vector2 BoundaryPoint(float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    const float scale = 0.5f / std::max(std::abs(cs), std::abs(sn));
    return {0.5f + cs * scale, 0.5f + sn * scale};
}

}  // namespace

Rect Fill::VisibleUv() const {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    switch (method) {
        case FillMethod::Horizontal:
            return origin == FillOrigin::Right ? Rect(1 - t, 0, t, 1) : Rect(0, 0, t, 1);
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? Rect(0, 0, 1, t) : Rect(0, 1 - t, 1, t);
        case FillMethod::None:
        case FillMethod::Radial360:
            break;
    }
    return {0, 0, 1, 1};
}

std::vector<Vector2> Fill::RadialPolygon() const {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    if (t <= 0)
        return {};
    // Clockwise on screen is increasing angle, because v points down.
    const float direction = clockwise ? 1.0f : -1.0f;
    const float start = OriginAngle(origin);
    const float sweep = t * 2 * PI;
    std::vector<Vector2> polygon{{0.5f, 0.5f}, BoundaryPoint(start)};
    // Corners sit at odd multiples of pi/4; add each one the sweep passes so edges stay straight.
    const float first = std::floor((direction * start - PI / 4) / (PI / 2)) + 1;
    for (float k = first;; k += 1) {
        const float corner = k * (PI / 2) + PI / 4;  // in the swept (direction-multiplied) frame
        const float travelled = corner - direction * start;
        if (travelled >= sweep - 1e-5f)
            break;
        if (travelled > 1e-5f)
            polygon.push_back(BoundaryPoint(direction * corner));
    }
    polygon.push_back(BoundaryPoint(start + direction * sweep));
    return polygon;
}

}  // namespace Korvel::Engine
