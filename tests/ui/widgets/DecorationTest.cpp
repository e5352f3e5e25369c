/*
 * Covers three small widgets on a loop without a screen: one that turns its element, one that
 * fills a ring over time and one that opens a web address. The first two are checked by stepping
 * the loop and reading the result, the link through an opener that records what it was asked to
 * open.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/tweens/IFillTarget.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/FillingTile.h"
#include "ui/widgets/Link.h"
#include "ui/widgets/RaysRotator.h"

namespace Korvel::UI::Widgets {
namespace {

using Engine::GameObject;

class DecorationTest : public ::testing::Test {
protected:
    Testing::HeadlessLoop loop;
};

TEST_F(DecorationTest, RaysTurnByTheirAnglePerSecondOfGameTime) {
    GameObject& rays = GameObject::Create("Rays");
    rays.AddComponent<RaysRotator>(30.0f);
    // Sixty frames make one second, which at 30 degrees per second is a turn of 30 degrees; the
    // paused frames below add nothing to it.
    loop.driver.Step(60);
    EXPECT_NEAR(30.0f, rays.Transform().LocalEulerAngles().z, 0.05f);

    loop.runtime.SetPaused(true);
    loop.driver.Step(30);
    EXPECT_NEAR(30.0f, rays.Transform().LocalEulerAngles().z, 0.05f);
}

// Starts partly filled, so the test can see that StartFilling resets the value to zero.
struct FillTarget final : Engine::IFillTarget {
    float GetFill() const override { return fill; }
    void SetFill(float value) override { fill = value; }
    float fill = 0.7f;
};

TEST_F(DecorationTest, FillingTileFillsFromEmptyOverItsDuration) {
    FillTarget ring;
    FillingTile& tile = GameObject::Create("Bomb").AddComponent<FillingTile>(&ring, 2.0f);
    tile.StartFilling();
    EXPECT_EQ(0.0f, ring.fill);
    loop.driver.RunFor(1.0);
    EXPECT_NEAR(0.5f, ring.fill, 0.02f);
    // Together 2.1 seconds, just past the duration of 2, where the fill has to be exactly full.
    loop.driver.RunFor(1.1);
    EXPECT_EQ(1.0f, ring.fill);
}

TEST_F(DecorationTest, LinkOpensOnlyWebLinks) {
    Testing::RecordedLinks links;
    Engine::LogCapture log;
    Link& link = GameObject::Create("Site").AddComponent<Link>("https://pairs.korvel.example/about");
    link.Constructor(links.opener);
    link.Open();
    link.SetUrl("file:///etc/passwd");
    link.Open();
    // The second address is not a web address and does not reach the opener, so the list still
    // holds the first one alone.
    EXPECT_EQ(std::vector<std::string>{"https://pairs.korvel.example/about"}, links.Opened());
}

}  // namespace
}  // namespace Korvel::UI::Widgets
