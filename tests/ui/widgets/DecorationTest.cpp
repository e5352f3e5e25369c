#include "engine/objects/GameObject.h"
#include "engine/tweens/IFillTarget.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/AmbientCovers.h"
#include "ui/widgets/FillingTile.h"
#include "ui/widgets/IdleBob.h"
#include "ui/widgets/Link.h"
#include "ui/widgets/RaysRotator.h"

#include <gtest/gtest.h>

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
    loop.driver.Step(60);
    EXPECT_NEAR(30.0f, rays.Transform().LocalEulerAngles().z, 0.05f);

    loop.runtime.SetPaused(true);
    loop.driver.Step(30);
    EXPECT_NEAR(30.0f, rays.Transform().LocalEulerAngles().z, 0.05f);
}

// A screen under a popup is drawn once and not again, so its scenery must not move; afterwards the
// motion goes on from where it stood instead of jumping to where it would have been.
TEST_F(DecorationTest, AmbientMotionHoldsStillWhileCoveredAndGoesOnFromWhereItStood) {
    bool covered = false;
    GameObject& screen = GameObject::Create<Engine::RectTransform>("Screen");
    screen.AddComponent<AmbientCovers>().Add([&covered] { return covered; });
    GameObject& rays = GameObject::Create("Rays", &screen.Transform());
    rays.AddComponent<RaysRotator>(30.0f);
    GameObject& tile = GameObject::Create<Engine::RectTransform>("Tile", &screen.Transform());
    tile.AddComponent<IdleBob>(0.0f, 10.0f, 4.0f);
    const auto bob = [&tile] {
        return static_cast<Engine::RectTransform&>(tile.Transform()).AnchoredPosition().y;
    };

    loop.driver.Step(30);
    covered = true;
    loop.driver.Step(90);
    EXPECT_NEAR(15.0f, rays.Transform().LocalEulerAngles().z, 0.05f);
    EXPECT_NEAR(7.07f, bob(), 0.05f);  // an eighth of the bob's period: 10 sin 45°

    covered = false;
    loop.driver.Step(30);
    EXPECT_NEAR(30.0f, rays.Transform().LocalEulerAngles().z, 0.05f);
    EXPECT_NEAR(10.0f, bob(), 0.05f);  // a quarter: the top
}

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
    EXPECT_EQ(std::vector<std::string>{"https://pairs.korvel.example/about"}, links.Opened());
}

}  // namespace
}  // namespace Korvel::UI::Widgets
