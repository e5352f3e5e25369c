/*
 * Checks rotations mostly by their effect on vectors, since different quaternions or Euler triples
 * can describe the same rotation. Angles are in degrees, and comparisons allow a small tolerance
 * for float rounding.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Quaternion, RotatesVectors) {
    struct Case {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // Two quarter turns about z make a half turn, so (1,0,0) ends at (-1,0,0). An axis of zero
    // length has no direction, and the result is no rotation.
    const Case cases[] = {
        {Quaternion::Identity(), {1, 2, 3}, {1, 2, 3}},
        {Quaternion::Euler(0, 0, 90), {1, 0, 0}, {0, 1, 0}},
        {Quaternion::AngleAxis(90, {0, 1, 0}), {0, 0, 1}, {1, 0, 0}},
        {Quaternion::AngleAxis(180, {1, 0, 0}), {0, 1, 0}, {0, -1, 0}},
        // z first, then x: (1,0,0) -> (0,1,0) -> (0,0,1); x first would give (0,1,0).
        {Quaternion::Euler(90, 0, 90), {1, 0, 0}, {0, 0, 1}},
        {Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 0, 90), {1, 0, 0}, {-1, 0, 0}},
        {Quaternion::AngleAxis(45, {0, 0, 0}), {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(c.expected, c.rotation * c.input);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Angles come back in the range 0 to 360: 350 must return as 350, not as -10.
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {30, 45, 60}, {10, 200, 300}, {350, 0, 0}, {0, 270, 0}};
    for (Vector3 angles : cases) {
        ExpectNear(angles, Quaternion::Euler(angles).EulerAngles(), 1e-3f);
    }
}

// With x at 90 degrees, y and z turn about the same line, so many pairs of them give one rotation
// and the original 30 and 40 need not return. The test rebuilds the rotation and compares where it
// sends the three axes, which together determine it.
TEST(Quaternion, EulerAnglesLookingStraightDownKeepTheRotation) {
    Quaternion rotation = Quaternion::Euler(90, 30, 40);
    Quaternion rebuilt = Quaternion::Euler(rotation.EulerAngles());
    EXPECT_NEAR(90, rotation.EulerAngles().x, 1e-2f);
    for (Vector3 probe : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) {
        ExpectNear(rotation * probe, rebuilt * probe, 1e-3f);
    }
}

TEST(Quaternion, InverseSlerpAndAngle) {
    Quaternion turn = Quaternion::Euler(20, 40, 60);
    ExpectNear({1, 2, 3}, turn.Inverse() * (turn * Vector3{1, 2, 3}));
    EXPECT_NEAR(90, Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 90)), 1e-3f);
    Quaternion half = Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    // Halfway from 0 to 90 degrees is 45, so the angle between the two must be about zero.
    EXPECT_NEAR(0, Quaternion::Angle(half, Quaternion::Euler(0, 0, 45)), 1e-2f);
    // The shorter arc: 350 degrees is 10 degrees the other way.
    Quaternion shortWay =
        Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 0, 350), 0.5f);
    // The short way runs from 0 to -10 degrees; half of it is -5, reported as 355. The long way
    // would give 175.
    EXPECT_NEAR(355, shortWay.EulerAngles().z, 1e-2f);
}

}  // namespace
}  // namespace Korvel::Engine
