#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/IFillTarget.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenTestScene.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/AmbientCovers.h"
#include "ui/widgets/BackdropPicture.h"
#include "ui/widgets/FillingTile.h"
#include "ui/widgets/IdleBob.h"
#include "ui/widgets/Link.h"
#include "ui/widgets/RayFan.h"
#include "ui/widgets/RaysRotator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

// Motions started in different frames step in the same frames, every other one at 60 frames a
// second, so that the frames between them are unchanged and not drawn again.
TEST_F(DecorationTest, AmbientMotionsStepTogetherThirtyTimesASecond) {
    GameObject& rays = GameObject::Create("Rays");
    rays.AddComponent<RaysRotator>(30.0f);
    loop.driver.Step(3);
    GameObject& tile = GameObject::Create<Engine::RectTransform>("Tile");
    tile.AddComponent<IdleBob>(0.25f, 10.0f, 4.0f);
    std::vector<std::int64_t> raysMoved, tileMoved;
    float angle = rays.Transform().LocalEulerAngles().z;
    Engine::Vector2 position = static_cast<Engine::RectTransform&>(tile.Transform()).AnchoredPosition();
    for (int frame = 0; frame < 12; ++frame) {
        loop.driver.Step();
        const float nowAngle = rays.Transform().LocalEulerAngles().z;
        const Engine::Vector2 nowPosition =
            static_cast<Engine::RectTransform&>(tile.Transform()).AnchoredPosition();
        if (nowAngle != angle)
            raysMoved.push_back(Engine::Time::FrameCount());
        if (nowPosition != position)
            tileMoved.push_back(Engine::Time::FrameCount());
        angle = nowAngle;
        position = nowPosition;
    }
    // The bob's first step only takes its rest position, so compare from the next.
    ASSERT_EQ(6u, raysMoved.size());
    EXPECT_EQ(std::vector<std::int64_t>(raysMoved.begin() + 1, raysMoved.end()),
              std::vector<std::int64_t>(tileMoved.end() - 5, tileMoved.end()));
    EXPECT_EQ(2, raysMoved[1] - raysMoved[0]);
}

// The glow is painted into the backdrop at the centre of its area, and follows the area when it moves.
TEST(BackdropPictureTest, TheGlowIsPaintedAtItsAreaAndFollowsIt) {
    Testing::ScreenTestScene screen;
    constexpr Engine::Color DARK{0.1f, 0.1f, 0.2f, 1};
    Engine::RectTransform& backdrop = Engine::Testing::UiTestScene::Element(
        "Backdrop", *screen.canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& picture = backdrop.GameObject().AddComponent<BackdropPicture>(DARK, DARK);
    // Canvas point (100, 600) from the bottom-left: pixel (100, 200) of the 400 x 800 target.
    Engine::RectTransform& area = Engine::Testing::UiTestScene::Element("Glow", backdrop, {0, 0}, {0, 0},
                                                                        {0.5f, 0.5f}, {100, 600}, {200, 200});
    picture.SetGlow(area, Engine::Color::White());
    const auto light = [](const Engine::Image& image, int x, int y) { return int(image.At(x, y).r); };

    Engine::Image image = screen.scene.Frame();
    EXPECT_EQ(Engine::Vector2Int(400, 800), picture.PaintedSize());
    EXPECT_GT(light(image, 100, 200), 230);
    EXPECT_GT(light(image, 100, 200), light(image, 100, 250));
    EXPECT_GT(light(image, 150, 200), light(image, 190, 200));
    EXPECT_NEAR(26, light(image, 210, 200), 1) << "past the glow's radius: the gradient alone";
    EXPECT_EQ(255, image.At(210, 200).a);

    area.SetAnchoredPosition({300, 600});
    image = screen.scene.Frame();
    EXPECT_NEAR(26, light(image, 100, 200), 1);
    EXPECT_GT(light(image, 300, 200), 230);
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

// Four rays 40 wide and 150 long about the canvas point (200, 400): ray 0 points up the screen.
TEST(RayFanTest, RaysFadeFromTheCentreToTheirTipsAndTurnWithTheirElement) {
    Testing::ScreenTestScene screen;
    Engine::RectTransform& rays = Engine::Testing::UiTestScene::Element(
        "Rays", *screen.canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 400}, {0, 0});
    rays.GameObject().AddComponent<RayFan>(4, 40.0f, 150.0f).SetColor(Engine::Color::White());
    // Target pixels, y down: the centre is (200, 400). Light is how much brighter than a far corner.
    const auto light = [](const Engine::Image& image, int x, int y) {
        return int(image.At(x, y).g) - int(image.At(5, 5).g);
    };

    Engine::Image image = screen.scene.Frame();
    EXPECT_GT(light(image, 200, 385), 150);
    EXPECT_LT(light(image, 200, 270), light(image, 200, 330));
    EXPECT_GT(light(image, 200, 270), 0);
    EXPECT_EQ(0, light(image, 200, 230));  // past the tip
    EXPECT_GT(light(image, 300, 400), 0);  // the ray a quarter turn on
    EXPECT_EQ(0, light(image, 260, 340));  // between two rays

    rays.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
    image = screen.scene.Frame();
    EXPECT_GT(light(image, 260, 340), 0);
    EXPECT_EQ(0, light(image, 200, 300));
}

}  // namespace
}  // namespace Korvel::UI::Widgets
