/*
 * Places rectangles inside a parent and checks the world corners that follow from anchors, pivot,
 * position and size. The parent is set up once per test; children are added under it, and either
 * side is then changed. Further tests resize, scale and rotate the parent, set the edges directly,
 * and move a child from outside through a tween, to see that the layout values and the transform
 * stay in agreement.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestScene.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

using Testing::UiTestScene;

// A 200 x 100 parent rectangle centred on the origin: its corners are (-100, -50) and (100, 50).
class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        // Creating the object with a RectTransform is what makes the cast on the next line valid.
        GameObject& object = GameObject::Create<RectTransform>("Parent");
        parent = static_cast<RectTransform*>(&object.Transform());
        parent->Configure({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
    }
    static void ExpectCorners(const RectTransform& rect, Vector2 bottomLeft, Vector2 topRight) {
        // Corners 0 and 2 lie opposite each other, at the bottom left and top right of an
        // unrotated rectangle, so these two are enough to fix it.
        const auto corners = rect.GetWorldCorners();
        EXPECT_NEAR(bottomLeft.x, corners[0].x, 1e-4f);
        EXPECT_NEAR(bottomLeft.y, corners[0].y, 1e-4f);
        EXPECT_NEAR(topRight.x, corners[2].x, 1e-4f);
        EXPECT_NEAR(topRight.y, corners[2].y, 1e-4f);
    }

    Runtime runtime;
    HeadlessDriver driver{runtime};
    RectTransform* parent = nullptr;
};

struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector2 bottomLeft, topRight;
};

class RectPlacement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacement, CornersFollowAnchorsPivotPositionAndSize) {
    const PlacementCase c = GetParam();
    RectTransform& child =
        UiTestScene::Element("Child", *parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectCorners(child, c.bottomLeft, c.topRight);
}

// The size is the anchor span plus the size delta, and the pivot sits at the anchor point plus the
// position. For the top-left corner the anchor is (-100, 50), so the pivot lands on (-90, 45) and
// the 30 x 30 box reaches down to (-60, 15). The bottom band spans 200 + 0 in width and starts at
// -50 + 16 = -34.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        PlacementCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {-25, -10}, {25, 10}},
        PlacementCase{"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {30, 30}, {-90, 15}, {-60, 45}},
        PlacementCase{
            "stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45}, {90, 45}},
        PlacementCase{"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {0, 40}, {-100, -34}, {100, 6}},
        PlacementCase{
            "pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {40, 10}, {-40, 0}, {0, 10}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces and
        // hyphens go: the second case becomes topleftcorner. The names must also stay unique after
        // that.
        std::string name = info.param.what;
        std::erase(name, ' ');
        std::erase(name, '-');
        return name;
    });

TEST_F(RectTransformTest, OffsetsMoveTheEdgesFromTheAnchors) {
    RectTransform& child = UiTestScene::Element("Child", *parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Offsets count from the matching anchor corner: the lower left is (-100 + 10, -50 + 20) and
    // the upper right (100 - 30, 50 - 40). The size follows as 70 + 90 = 160 by 10 + 30 = 40.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    ExpectCorners(child, {-90, -30}, {70, 10});
    EXPECT_FLOAT_EQ(10, child.OffsetMin().x);
    EXPECT_FLOAT_EQ(-40, child.OffsetMax().y);
    EXPECT_FLOAT_EQ(160, child.Size().x);
    EXPECT_FLOAT_EQ(40, child.Size().y);
}

TEST_F(RectTransformTest, ResizingTheParentReplacesAnchoredChildren) {
    RectTransform& corner =
        UiTestScene::Element("Corner", *parent, {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20});
    RectTransform& band = UiTestScene::Element("Band", *parent, {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 10});
    // The top-right anchor moves to (200, 150), so the corner element ends 5 short of it at (195,
    // 145) and keeps its size. The band keeps its height of 10 but widens to the full 400.
    parent->SetSizeDelta({400, 300});
    ExpectCorners(corner, {175, 125}, {195, 145});
    ExpectCorners(band, {-200, -150}, {200, -140});
    parent->SetPivot({0, 0});  // the parent's rectangle now starts at its origin
    ExpectCorners(corner, {375, 275}, {395, 295});
}

TEST_F(RectTransformTest, OutsideMovesBecomeTheAnchoredPositionAndSurviveALayout) {
    RectTransform& child =
        UiTestScene::Element("Child", *parent, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {10, 10});
    // The tween sets a plain local position and knows nothing of anchors. With the anchor at (100,
    // 50), the end at (50, 20) must read back as (-50, -30).
    Tweens::MoveLocal(child, {50, 20, 0}, 0.1f);
    driver.RunFor(0.2f);
    EXPECT_FLOAT_EQ(-50, child.AnchoredPosition().x)
        << "the tween's end read back against the top-right anchor";
    EXPECT_FLOAT_EQ(-30, child.AnchoredPosition().y);
    // The anchor moves from x = 100 to 150, and the position of -50 from it gives 100. The height
    // is unchanged, so y stays at 20.
    parent->SetSizeDelta({300, 100});
    EXPECT_FLOAT_EQ(100, child.LocalPosition().x)
        << "the moved element keeps its place relative to the anchor";
    EXPECT_FLOAT_EQ(20, child.LocalPosition().y);
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheParentCarryTheCorners) {
    RectTransform& child = UiTestScene::Element("Child", *parent, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    parent->SetLocalScale({2, 2, 1});
    // Doubling the parent doubles the child's distance from the origin and its size: 10 units
    // become 20.
    ExpectCorners(child, {-200, -100}, {-180, -80});
    // Back to normal scale, so that the next check sees the rotation alone.
    parent->SetLocalScale({1, 1, 1});
    parent->SetLocalEulerAngles({0, 0, 180});
    // Half a turn negates both coordinates, so (-100, -50) becomes (100, 50). The corner order
    // turns along with the rectangle, which puts the first corner at the upper right.
    ExpectCorners(child, {100, 50}, {90, 40});
}

}  // namespace
}  // namespace Korvel::Engine
