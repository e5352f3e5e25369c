#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Korvel::Engine {

// A placement as translation, rotation and scale, applied scale first. Transforms compose these instead of
// 4x4 matrices; a non-uniform scale under a rotated parent loses its shear, as a lossy scale does.
struct Trs {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    constexpr Vector3 TransformPoint(Vector3 p) const {
        return position + rotation * Vector3::Scale(scale, p);
    }

    // The inverse of TransformPoint; an axis of zero scale maps to 0.
    constexpr Vector3 InverseTransformPoint(Vector3 p) const {
        Vector3 local = rotation.Inverse() * (p - position);
        return {SafeDivide(local.x, scale.x), SafeDivide(local.y, scale.y), SafeDivide(local.z, scale.z)};
    }

    // The placement of a child given in this placement's space.
    constexpr Trs Compose(const Trs& child) const {
        return {TransformPoint(child.position), rotation * child.rotation,
                Vector3::Scale(scale, child.scale)};
    }

    // The child placement that this placement turns into the given world placement.
    constexpr Trs Relative(const Trs& world) const {
        return {InverseTransformPoint(world.position),
                rotation.Inverse() * world.rotation,
                {SafeDivide(world.scale.x, scale.x), SafeDivide(world.scale.y, scale.y),
                 SafeDivide(world.scale.z, scale.z)}};
    }

private:
    static constexpr float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
};

}  // namespace Korvel::Engine
