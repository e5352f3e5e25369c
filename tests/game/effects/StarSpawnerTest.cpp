/*
 * Checks the stars that fly from merged cells to the score display. The fixture builds a canvas, a
 * camera and a pool of stars, then gives the spawner its target; the tests spawn stars along a
 * path and step the loop to just before or just after a moment of interest. Positions tell which
 * stars have left, and the pool's counts tell whether they came back.
 */
#include "game/effects/StarSpawner.h"

#include "engine/di/Container.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Game::Effects {
namespace {

using Engine::Vector3;

constexpr double FRAME_TIME = 1.0 / 64.0;

// Adding 0.5 rounds to the nearest frame, where a plain cast would cut a result slightly below a
// whole number down by one. 0.25 s gives 16 frames and 0.625 s gives 40.
int Frames(double seconds) {
    return static_cast<int>(seconds / FRAME_TIME + 0.5);
}

// The star pool as the game scene binds it: 32 stars made in advance under a placeholder, switched off.
// The score display is a 100-pixel square on a 1080 × 1920 overlay canvas, centred 192 pixels below the
// top of the screen, which the camera (orthographic size 5) sees at (0, 4).
class StarSpawnerTest : public ::testing::Test {
protected:
    StarSpawnerTest() {
        graphics.GetScreen().SetSize(1080, 1920);
        Engine::GameObject& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
        canvas.SetScaleMode(Engine::CanvasScaleMode::ConstantPixelSize);
        canvas.RefreshLayout();
        Engine::GameObject& display =
            Engine::GameObject::Create<Engine::RectTransform>("Score", &canvasObject.Transform());
        auto& rect = static_cast<Engine::RectTransform&>(display.Transform());
        // Anchored to the middle of the top edge. With orthographic size 5 the view is 10 units
        // high over 1920 pixels, 192 pixels a unit, so 192 pixels below the top edge (y = 5) is y
        // = 4.
        rect.Configure({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -192}, {100, 100});
        container.BindMemoryPool<Star::Pool>(
            [this]() -> Star& {
                // Each star is a child of the placeholder, which is where ActiveStars looks for
                // them.
                Engine::GameObject& object = Engine::GameObject::Create("Star", &placeholder.Transform());
                object.SetActive(false);
                return object.AddComponent<Star>();
            },
            Engine::MemoryPoolSettings{32});
        container.BindInstance(spawner);
        // The bindings must be in place before the container is initialized and the pool is
        // resolved from it.
        container.Initialize();
        pool = &container.Resolve<Star::Pool>();
        spawner.SetTarget(&rect, &camera);
    }

    // The star that stands at a point, one per point of a path just spawned.
    std::vector<Star*> StarsAt(const std::vector<Vector3>& points) const {
        // The result follows the order of the points, so stars[i] belongs to path[i]. Positions
        // are compared exactly, so call this before the first step moves a star; a point without a
        // star shortens the list, hence the size checks in the tests.
        std::vector<Star*> stars;
        for (const Vector3 point : points)
            for (Star* star : ActiveStars())
                if (star->Transform().Position() == point)
                    stars.push_back(star);
        return stars;
    }

    std::vector<Star*> ActiveStars() const {
        std::vector<Star*> stars;
        for (std::size_t i = 0; i < placeholder.ChildCount(); ++i)
            if (placeholder.Child(i).ActiveSelf())
                stars.push_back(placeholder.Child(i).GetComponent<Star>());
        return stars;
    }

    Engine::Graphics graphics{std::make_unique<Engine::SdlFontLoader>()};
    Engine::Runtime runtime;
    // Members are built in the order they are declared: the driver needs the runtime before it,
    // and the constructor's body finds all of them ready.
    Engine::HeadlessDriver driver{runtime, FRAME_TIME};
    Engine::Container container;
    Engine::CameraComponent& camera =
        Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
    Engine::GameObject& placeholder = Engine::GameObject::Create("Stars");
    StarSpawner& spawner = Engine::GameObject::Create("Spawner").AddComponent<StarSpawner>();
    Star::Pool* pool = nullptr;
};

TEST_F(StarSpawnerTest, TheTargetIsTheCentreOfTheDisplayInTheWorld) {
    const Vector3 target = spawner.TargetPosition();
    EXPECT_NEAR(0, target.x, 1e-4f);
    EXPECT_NEAR(4, target.y, 1e-4f);
    EXPECT_EQ(0, target.z);
    EXPECT_EQ(32u, pool->NumInactive()) << "made in advance";
}

TEST_F(StarSpawnerTest, NearerStarsLeaveFirstAndAllReturnToThePool) {
    // Distances 1, 3 and 5 from the target: delays 0.25, 0.375 and 0.5 seconds.
    const std::vector<Vector3> path{{0, 3, 0}, {0, 1, 0}, {0, -1, 0}};
    // Distance 3 lies halfway between 1 and 5, just as its delay of 0.375 s lies halfway between
    // 0.25 and 0.5.
    const Engine::Tween flight = spawner.SpawnStars(path);
    const std::vector<Star*> stars = StarsAt(path);
    ASSERT_EQ(3u, stars.size()) << "each star starts at its cell";
    ASSERT_EQ(3u, ActiveStars().size());

    // 17 frames are about 0.266 s: past the first delay, short of the second.
    driver.Step(Frames(0.25) + 1);
    EXPECT_GT(stars[0]->Transform().Position().y, 3) << "the nearest star has left";
    EXPECT_EQ(1, stars[1]->Transform().Position().y);
    // 25 frames in all, about 0.39 s, between the second delay and the third.
    driver.Step(Frames(0.125));
    EXPECT_GT(stars[1]->Transform().Position().y, 1);
    EXPECT_EQ(-1, stars[2]->Transform().Position().y) << "the farthest one waits half a second";

    // 38 more make 63 frames, one short of a second; the two steps after that cross it.
    driver.Step(Frames(0.625) - 2);
    EXPECT_TRUE(flight.IsActive()) << "the group ends with the last arrival, at 1 second";
    driver.Step(2);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_TRUE(ActiveStars().empty());
    EXPECT_EQ(0u, pool->NumActive());
    EXPECT_EQ(32u, pool->NumTotal()) << "a merge makes no new stars";
}

TEST_F(StarSpawnerTest, StarsAtEqualDistanceLeaveAfterTheMinimumDelay) {
    // Both points are one unit from the target at (0, 4), so there is no spread of distances to
    // share the delays over.
    const std::vector<Vector3> path{{-1, 4, 0}, {1, 4, 0}};
    spawner.SpawnStars(path);
    const std::vector<Star*> stars = StarsAt(path);
    ASSERT_EQ(2u, stars.size());
    // 15 frames are about 0.234 s, still inside the minimum delay; two more pass it.
    driver.Step(Frames(0.25) - 1);
    EXPECT_EQ(-1, stars[0]->Transform().Position().x);
    EXPECT_EQ(1, stars[1]->Transform().Position().x);
    driver.Step(2);
    EXPECT_GT(stars[0]->Transform().Position().x, -1);
    EXPECT_LT(stars[1]->Transform().Position().x, 1);
}

}  // namespace
}  // namespace Korvel::Game::Effects
