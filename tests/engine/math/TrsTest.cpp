/*
 * Checks how position, rotation and scale combine between parent and child, and how that is
 * undone.
 */
#include "engine/math/Trs.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

TEST(Trs, ComposesScaleThenRotationThenTranslation) {
    Trs parent{{10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2}};
    // (1,0,0) is scaled to (2,0,0), turned to (0,2,0) and moved to (10,2,0). Another order would
    // end elsewhere.
    ExpectNear({10, 2, 0}, parent.TransformPoint({1, 0, 0}));
    Trs child{{1, 0, 0}, Quaternion::Euler(0, 0, 90), {0.5f, 1, 1}};
    Trs world = parent.Compose(child);
    ExpectNear({10, 2, 0}, world.position);
    // Scales multiply per axis: 2 * 0.5 = 1 for x, 2 * 1 = 2 for y and z. The two turns of 90
    // degrees add up to 180.
    ExpectNear({1, 2, 2}, world.scale);
    EXPECT_NEAR(180, world.rotation.EulerAngles().z, 1e-3f);
}

TEST(Trs, RelativeUndoesCompose) {
    Trs parent{{3, -2, 1}, Quaternion::Euler(10, 20, 30), {2, 3, 4}};
    Trs child{{1, 2, 3}, Quaternion::Euler(5, 6, 7), {1, 1, 1}};
    Trs back = parent.Relative(parent.Compose(child));
    ExpectNear(child.position, back.position);
    ExpectNear(child.scale, back.scale);
    EXPECT_NEAR(0, Quaternion::Angle(child.rotation, back.rotation), 1e-2f);
}

TEST(Trs, ZeroScaleAxisMapsBackToZero) {
    Trs flat{{0, 0, 0}, Quaternion::Identity(), {0, 1, 1}};
    // Undoing a scale of 0 would divide 7 by 0; that axis gives 0 instead, while y keeps its 5.
    ExpectNear({0, 5, 0}, flat.InverseTransformPoint({7, 5, 0}));
}

}  // namespace
}  // namespace Korvel::Engine
