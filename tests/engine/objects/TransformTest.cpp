/*
 * Checks how local and world values of a transform follow from each other, what reparenting does
 * to them and to the active state, and that an object can be made with a transform type of its
 * own.
 */
#include "engine/objects/Transform.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Korvel::Engine {
namespace {

// Composed rotations leave small rounding errors in floats, so exact equality could fail on right
// results.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

// A transform kind of its own, as the UI's rectangle transform will be.
class WideTransform : public Transform {
public:
    float width = 7;
};

class TransformTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(TransformTest, WorldValuesComposeFromTheParents) {
    Transform& parent = GameObject::Create("Parent").Transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", &parent).Transform();
    child.SetLocalPosition({1, 0, 0});

    // (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by (10, 0, 0).
    ExpectNear({10, 2, 0}, child.Position());
    ExpectNear({2, 2, 2}, child.LossyScale());
    EXPECT_NEAR(90, child.EulerAngles().z, 1e-3f);

    child.SetPosition({10, 4, 0});
    // The way back: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned by -90 degrees (4, 0, 0),
    // halved (2, 0, 0).
    ExpectNear({2, 0, 0}, child.LocalPosition());
    child.SetRotation(Quaternion::Identity());
    // The child has to undo its parent's 90 degrees, and -90 reads as 270.
    EXPECT_NEAR(270, child.LocalEulerAngles().z, 1e-3f);
    EXPECT_EQ(&parent, child.Parent());
    EXPECT_EQ(&parent, &child.Root());
    EXPECT_EQ(&child, &parent.GetChild(0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    Transform& parent = GameObject::Create("Parent").Transform();
    parent.SetLocalPosition({5, 5, 0});
    Transform& item = GameObject::Create("Item").Transform();
    item.SetLocalPosition({1, 1, 0});

    item.SetParent(&parent);
    ExpectNear({1, 1, 0}, item.Position());
    // The item stays put in the world, so its local value becomes 1 - 5 = -4 on both axes.
    ExpectNear({-4, -4, 0}, item.LocalPosition());

    // With false the local values are kept instead, so the item jumps to (-4, -4, 0) in the world.
    item.SetParent(nullptr, false);
    ExpectNear({-4, -4, 0}, item.Position());
    EXPECT_EQ(nullptr, item.Parent());
    EXPECT_EQ(2u, item.GameObject().GetScene().RootCount());
}

TEST_F(TransformTest, SetParentUnderItsOwnDescendantIsRefused) {
    Transform& top = GameObject::Create("Top").Transform();
    Transform& middle = GameObject::Create("Middle", &top).Transform();
    // A loop would leave the tree without a root to reach.
    EXPECT_THROW(top.SetParent(&middle), std::invalid_argument);
    EXPECT_THROW(top.SetParent(&top), std::invalid_argument);
    EXPECT_EQ(&top, middle.Parent());
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentSwitchesTheObjectOff) {
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    GameObject& item = GameObject::Create("Item");
    item.Transform().SetParent(&off.Transform());
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_FALSE(item.ActiveInHierarchy());
}

TEST_F(TransformTest, ObjectsCanBeMadeWithADerivedTransform) {
    GameObject& panel = GameObject::Create<WideTransform>("Panel");
    auto* wide = dynamic_cast<WideTransform*>(&panel.Transform());
    ASSERT_NE(nullptr, wide);
    EXPECT_EQ(7, wide->width);
    EXPECT_EQ(wide, panel.GetComponent<WideTransform>());
}

}  // namespace
}  // namespace Korvel::Engine
