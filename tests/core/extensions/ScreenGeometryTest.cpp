/*
 * Checks the conversions from anchors and UI elements to world units, using one camera and a
 * portrait screen of known size. The camera stands away from the origin, so a result relative to
 * the camera can be told from one in world space. The safe area is expected in the first form, the
 * position of an element in the second.
 */
#include "core/extensions/CameraUtils.h"
#include "core/extensions/UiRectUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace Korvel::Core {
namespace {

using namespace Engine;
using Engine::Testing::UiTestScene;

// A camera of orthographic size 5 on a 100 x 200 screen (aspect 0.5), at (1, 1).
class ScreenGeometryTest : public ::testing::Test {
protected:
    // The view is 10 units high and, with an aspect of 0.5, 5 wide. The size is not set here, so
    // the expected numbers rest on the component's default.
    ScreenGeometryTest() : scene({100, 200}) {
        GameObject& object = GameObject::Create("Camera");
        object.Transform().SetPosition({1, 1, -10});
        camera = &object.AddComponent<CameraComponent>();
    }

    UiTestScene scene;
    CameraComponent* camera = nullptr;
};

struct SafeAreaCase {
    Vector2 minAnchors, maxAnchors;
    Vector3 center, size;
};

// ScreenGeometryTest already derives from ::testing::Test, so the parameter comes from the bare
// interface; TestWithParam would bring in a second Test base.
class CalculateSafeArea : public ScreenGeometryTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(CalculateSafeArea, GivesTheViewPartBetweenTheAnchorsRelativeToTheCamera) {
    const SafeAreaCase c = GetParam();
    // Filled with values no case expects, so an output left unwritten fails.
    Vector3 center{9, 9, 9}, size{9, 9, 9};
    CameraUtils::CalculateSafeArea(*camera, c.minAnchors, c.maxAnchors, center, size);
    EXPECT_EQ(c.center, center);
    EXPECT_EQ(c.size, size);
}

// The upper half runs from 0.5 to 1 of a height of 10: its size is 5 and its centre lies 7.5 - 5 =
// 2.5 above the camera. Equal anchors give an area of size zero.
INSTANTIATE_TEST_SUITE_P(Anchors, CalculateSafeArea,
                         ::testing::Values(SafeAreaCase{{0, 0}, {1, 1}, {0, 0, 0}, {5, 10, 0}},
                                           SafeAreaCase{{0, 0.5f}, {1, 1}, {0, 2.5f, 0}, {5, 5, 0}},
                                           SafeAreaCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 0}}));

// Pixel 90 of 100 lies 0.4 of the width right of the middle: 1 + 0.4 * 5 = 3. Pixel 190 of 200
// lies 0.45 above it: 1 + 0.45 * 10 = 5.5.
TEST_F(ScreenGeometryTest, WorldPositionOfAnElementCentreMatchesTheCamerasView) {
    RectTransform& root = *scene.MakeCanvas().GetRectTransform();
    // 20 x 20 in the top-right corner: its centre is the pixel (90, 190) counted from the bottom-left.
    RectTransform& corner = UiTestScene::Element("Corner", root, {1, 1}, {1, 1}, {1, 1}, {}, {20, 20});
    const Vector2 world = UiRectUtils::GetWorldPosition(corner, *camera);
    EXPECT_FLOAT_EQ(3, world.x);
    EXPECT_FLOAT_EQ(5.5f, world.y);
    const Vector3 seen = camera->ScreenToWorldPoint({90, 190, 0});
    EXPECT_FLOAT_EQ(seen.x, world.x);
    EXPECT_FLOAT_EQ(seen.y, world.y);
}

}  // namespace
}  // namespace Korvel::Core
