#include "game/input/FailMergeFeedback.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/grid/Tile.h"
#include "game/input/PairMergeController.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Input {
namespace {

using Grid::Tile;
using Testing::GameSceneFixture;

// The puzzle core with the feedback listening to its merge; the frame loop runs at 64 frames a second,
// so the quarter-second shake is 16 frames.
class FailMergeFeedbackTest : public ::testing::Test {
protected:
    void Build(const std::vector<std::string>& rows) {
        scene.Build(rows, 0);
        feedback = &Engine::GameObject::Create("Feedback")
                        .AddComponent<FailMergeFeedback>(&audio, Engine::SoundLibrary().Get("merge_fail"));
        scene.container.Inject(*feedback);
    }

    // How far the tile strayed from where it stood over the frames, across and along the rows.
    struct Stray {
        float x = 0;
        float y = 0;
    };
    Stray Watch(const Tile& tile, Engine::Vector3 rest, int frames) {
        Stray stray;
        for (int i = 0; i < frames; ++i) {
            scene.driver.Step();
            const Engine::Vector3 now = tile.Transform().LocalPosition();
            stray.x = std::max(stray.x, std::abs(now.x - rest.x));
            stray.y = std::max(stray.y, std::abs(now.y - rest.y));
        }
        return stray;
    }

    Engine::AudioSystem audio{std::make_unique<Engine::SilentAudioBackend>()};
    GameSceneFixture scene;
    FailMergeFeedback* feedback = nullptr;
};

TEST_F(FailMergeFeedbackTest, APairWithoutPathShakesBothTilesAndPlaysTheSound) {
    Build({"ABA"});
    Tile& first = scene.At(0, 0);
    Tile& second = scene.At(2, 0);
    const Engine::Vector3 firstRest = first.Transform().LocalPosition();
    const Engine::Vector3 secondRest = second.Transform().LocalPosition();
    scene.Tap(first);
    scene.Tap(second);
    ASSERT_FALSE(first.IsRemoved());
    EXPECT_TRUE(feedback->Sound()->IsPlaying());

    const Stray stray = Watch(second, secondRest, 20);
    EXPECT_GT(stray.x, 0.02f) << "a visible shake";
    EXPECT_LT(stray.x, 0.1f) << "a few pixels, not a jump";
    EXPECT_EQ(0, stray.y) << "horizontal only";
    EXPECT_EQ(firstRest, first.Transform().LocalPosition()) << "back exactly where it stood";
    EXPECT_EQ(secondRest, second.Transform().LocalPosition());
}

// Only a failed merge is a "why not": a merge, a deselection and a change of selection stay still.
TEST_F(FailMergeFeedbackTest, OtherTapsNeitherShakeNorSound) {
    Build({"AAB", "CBC"});
    Tile& a = scene.At(0, 0);
    const Engine::Vector3 rest = scene.At(2, 0).Transform().LocalPosition();
    scene.Tap(scene.At(2, 0));
    scene.Tap(scene.At(2, 0));
    scene.Tap(scene.At(2, 0));
    scene.Tap(scene.At(0, 1));
    scene.Tap(a);
    scene.Tap(scene.At(1, 0));
    ASSERT_TRUE(a.IsRemoved()) << "the neighbours merged";
    EXPECT_EQ(0, Watch(scene.At(2, 0), rest, 20).x);
    EXPECT_FALSE(feedback->Sound()->IsPlaying());
}

}  // namespace
}  // namespace Korvel::Game::Input
