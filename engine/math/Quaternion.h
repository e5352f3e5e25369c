#pragma once

#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

// A rotation as a unit quaternion. Euler angles are in degrees and apply about z, then x, then y, so that
// a 2D turn is a plain angle about z.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        if (n == Vector3{})
            return Identity();
        double half = degrees * DEG_TO_RAD * 0.5;
        float s = static_cast<float>(std::sin(half));
        return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
    }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) *
               AngleAxis(zDegrees, {0, 0, 1});
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // The Euler angles of this rotation, each in [0, 360).
    Vector3 EulerAngles() const {
        double sinX = 2.0 * (double(w) * x - double(y) * z);
        double ex, ey, ez;
        if (std::abs(sinX) < 0.999999) {
            ex = std::asin(sinX);
            ey = std::atan2(2.0 * (double(w) * y + double(x) * z),
                            1.0 - 2.0 * (double(x) * x + double(y) * y));
            ez = std::atan2(2.0 * (double(w) * z + double(x) * y),
                            1.0 - 2.0 * (double(x) * x + double(z) * z));
        } else {
            // Looking straight up or down: y and z turn about the same axis; put it all on y.
            ex = std::copysign(PI / 2, sinX);
            ey = std::atan2(-2.0 * (double(x) * z - double(w) * y),
                            1.0 - 2.0 * (double(y) * y + double(z) * z));
            ez = 0;
        }
        return {NormalizeDegrees(ex / DEG_TO_RAD), NormalizeDegrees(ey / DEG_TO_RAD),
                NormalizeDegrees(ez / DEG_TO_RAD)};
    }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    // Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    constexpr bool operator==(const Quaternion&) const = default;

    // The inverse of a unit quaternion.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Quaternion Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }

    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        double d = std::min(1.0, std::abs(double(Dot(a.Normalized(), b.Normalized()))));
        return static_cast<float>(2.0 * std::acos(d) / DEG_TO_RAD);
    }

    // Spherical interpolation along the shorter arc; t outside 0..1 extrapolates.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        double d = Dot(a, b);
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        double wa, wb;
        if (d > 0.9995) {
            wa = 1.0 - t;
            wb = t;
        } else {
            double theta = std::acos(d);
            double s = std::sin(theta);
            wa = std::sin((1.0 - t) * theta) / s;
            wb = std::sin(t * theta) / s;
        }
        return Quaternion{float(a.x * wa + b.x * wb), float(a.y * wa + b.y * wb), float(a.z * wa + b.z * wb),
                          float(a.w * wa + b.w * wb)}
            .Normalized();
    }

    static constexpr double PI = 3.14159265358979323846;
    static constexpr double DEG_TO_RAD = PI / 180.0;

private:
    static float NormalizeDegrees(double degrees) {
        double r = std::fmod(degrees, 360.0);
        if (r < 0)
            r += 360.0;
        // Values a hair below 360 read as 0 so that round trips of whole angles stay whole.
        if (r > 360.0 - 1e-4)
            r = 0;
        return static_cast<float>(r);
    }
};

}  // namespace Korvel::Engine
