#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Korvel::Engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where the filled part starts: Left or Right for horizontal fills, Bottom or Top for vertical ones,
// and the direction of the first edge for radial fills.
enum class FillOrigin { Left, Right, Bottom, Top };

// How much of a quad a filled image shows (progress bars, bomb fuses, timers).
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0..1
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  // radial fills, as seen on screen

    constexpr bool operator==(const Fill&) const = default;

    // The shown part of the quad in texture coordinates (u right, v down, both 0..1) for the
    // rectangular fills; the whole quad for None and Radial360.
    Rect VisibleUv() const;
    // Radial fills: the shown part as a polygon in texture coordinates, the quad's centre first and
    // then the boundary points in sweep order, ready for a triangle fan. Empty when nothing shows.
    std::vector<Vector2> RadialPolygon() const;
};

}  // namespace Korvel::Engine
