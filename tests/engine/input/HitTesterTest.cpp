/*
 * Checks which target a HitTester returns for a screen point. UI rectangles are in screen pixels
 * and go before world ones, which are compared after the camera has turned the point into world
 * units. Within a space the higher order wins, and a tie goes to the one registered last. The
 * Connection from Register holds the registration, so it must live as long as the target should be
 * hit.
 */
#include "engine/input/HitTester.h"

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::Engine {
namespace {

class Target final : public IHitTarget {
public:
    Target(HitSpace space, Rect rect, int order) : _space(space), _rect(rect), _order(order) {}
    HitSpace Space() const override { return _space; }
    Rect HitRect() const override { return _rect; }
    int HitOrder() const override { return _order; }
    bool AcceptsHits() const override { return accepts; }
    bool accepts = true;

private:
    HitSpace _space;
    Rect _rect;
    int _order;
};

class HitTesterTest : public ::testing::Test {
protected:
    // 100 pixels per unit; world (0, 0) at screen (200, 200).
    Camera camera{2, {400, 400}};
    HitTester tester;
};

TEST_F(HitTesterTest, UiBeforeWorldAndHigherOrderOnTop) {
    Target tile(HitSpace::World, Rect(-0.5f, -0.5f, 1, 1), 10);
    Target overlapping(HitSpace::World, Rect(0, 0, 1, 1), 11);
    Target button(HitSpace::Ui, Rect(150, 150, 40, 40), 0);
    // The connections need named locals, because one dropped at once would end its registration.
    auto r1 = tester.Register(tile);
    auto r2 = tester.Register(overlapping);
    auto r3 = tester.Register(button);
    EXPECT_EQ(&button, tester.HitTest({160, 160}, camera));       // over the tile, but UI comes first
    EXPECT_EQ(&tile, tester.HitTest({195, 230}, camera));         // world (-0.05, -0.3)
    EXPECT_EQ(&overlapping, tester.HitTest({220, 180}, camera));  // world (0.2, 0.2): both, higher order
    EXPECT_EQ(nullptr, tester.HitTest({390, 10}, camera));
    button.accepts = false;
    // Screen 160,160 is world (-0.4, 0.4), as y points up in the world. That lies inside the tile
    // but left of the overlapping one, which starts at x 0.
    EXPECT_EQ(&tile, tester.HitTest({160, 160}, camera));
}

TEST_F(HitTesterTest, EqualOrdersFavourTheLastRegistered) {
    Target first(HitSpace::Ui, Rect(0, 0, 50, 50), 1), second(HitSpace::Ui, Rect(0, 0, 50, 50), 1);
    auto r1 = tester.Register(first);
    auto r2 = tester.Register(second);
    EXPECT_EQ(&second, tester.HitTest({10, 10}, camera));
}

TEST_F(HitTesterTest, RegistrationsEndWithTheirOwnersInAnyOrder) {
    Target a(HitSpace::Ui, Rect(0, 0, 50, 50), 0);
    {
        auto registration = tester.Register(a);
        // The move hands the registration over, so the emptied source must not end it; the count
        // falls to 0 when both leave the scope.
        Connection moved = std::move(registration);
        EXPECT_EQ(1u, tester.Count());
    }
    EXPECT_EQ(0u, tester.Count());
    EXPECT_EQ(nullptr, tester.HitTest({10, 10}, camera));

    auto shortLived = std::make_unique<HitTester>();
    Connection outliving = shortLived->Register(a);
    shortLived.reset();
    outliving.Disconnect();  // the tester is gone; nothing to touch
}

}  // namespace
}  // namespace Korvel::Engine
