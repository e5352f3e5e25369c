#pragma once

#include "engine/math/Trs.h"
#include "engine/math/Vector2.h"

#include <cmath>

namespace Korvel::Engine {

// A 2D affine transform: p' = (a x + c y + tx, b x + d y + ty). Renderer components turn an object's
// world transform into one of these; the camera turns world space into screen pixels with another.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translation * rotation (degrees, counter-clockwise in a y-up space) * scale, as a transform does.
    static Affine2 TRS(Vector2 position, float degrees, Vector2 scale) {
        const float radians = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }

    // The x-y plane of a transform's placement: where its local x and y axes and its origin land.
    static constexpr Affine2 FromTrs(const Trs& placement) {
        const Vector3 origin = placement.TransformPoint({0, 0, 0});
        const Vector3 x = placement.TransformPoint({1, 0, 0}) - origin;
        const Vector3 y = placement.TransformPoint({0, 1, 0}) - origin;
        return {x.x, x.y, y.x, y.y, origin.x, origin.y};
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after other: (this * other).Apply(p) == this->Apply(other.Apply(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace Korvel::Engine
