/*
 * Plays named clips on an object and checks how they share layers, how long they are, and what
 * stops them. Clips are registered as factories that build a sequence, so each play begins a new
 * one from the object's current state. The tests advance time through the driver and read the
 * scale and the glow value to see which clips really ran.
 */
#include "engine/ui/AnimationPlayer.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

// A popup-like object with a "show" clip (grow to 2 in 0.5 s, then to 3 in 0.25 s), a "close" clip on
// the same layer and a "glow" clip on another layer.
class AnimationPlayerTest : public ::testing::Test {
protected:
    // The object and the player are references bound here. The runtime and the driver are declared
    // before them and are therefore ready when the object is created.
    AnimationPlayerTest()
        : object(GameObject::Create("Popup")), player(object.AddComponent<AnimationPlayer>()) {
        Transform& transform = object.Transform();
        player.AddClip("show", [&transform] {
            return Sequence::Create()
                .Append(Tweens::Scale(transform, 2, 0.5f))
                .Append(Tweens::Scale(transform, 3, 0.25f));
        });
        player.AddClip("close",
                       [&transform] { return Sequence::Create().Append(Tweens::Scale(transform, 0, 0.5f)); });
        // The trailing 1 is the layer. It differs from that of the other two clips, so glow can
        // run beside either of them.
        player.AddClip(
            "glow", [this] { return Sequence::Create().Append(Tweens::Float(glow, 1, 1)); }, 1);
    }
    float Scale() const { return object.Transform().LocalScale().x; }

    Runtime runtime;
    HeadlessDriver driver{runtime};
    GameObject& object;
    AnimationPlayer& player;
    float glow = 0;
};

TEST_F(AnimationPlayerTest, ClipsPlayOnTheirLayersAndReportTheirLength) {
    // Two appended tweens follow each other: 0.5 + 0.25 s.
    EXPECT_FLOAT_EQ(0.75f, player.Length("show"));
    EXPECT_FLOAT_EQ(1, Scale()) << "measuring a clip changes nothing";
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(1, player.Layer("glow"));

    EXPECT_TRUE(player.Play("show").IsActive());
    EXPECT_TRUE(player.Play("glow").IsActive());
    // Halfway through the first part of the clip, so the scale lies between its start at 1 and
    // that part's target of 2.
    driver.RunFor(0.25);
    EXPECT_GT(Scale(), 1);
    EXPECT_LT(Scale(), 2);

    player.Play("close");
    EXPECT_FALSE(player.IsPlaying("show")) << "the same layer's clip stops";
    EXPECT_TRUE(player.IsPlaying("glow")) << "another layer's goes on";
    const float stoppedAt = Scale();
    // Enough for the 0.5 s close clip, while glow has had 0.85 s of its 1 s and keeps the player
    // playing.
    driver.RunFor(0.6);
    EXPECT_FLOAT_EQ(0, Scale());
    EXPECT_LT(stoppedAt, 2) << "the stopped clip never reached its end";
    EXPECT_FALSE(player.IsPlaying("close"));
    EXPECT_TRUE(player.IsPlaying());
    // Glow has now had 1.15 s, so the last clip is over.
    driver.RunFor(0.3);
    EXPECT_FLOAT_EQ(1, glow);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationPlayerTest, StopLeavesValuesWhereTheyAreWithoutCompletion) {
    bool completed = false;
    // Play returns the running sequence, so a callback can be attached to this one run of the
    // clip.
    player.Play("show").OnComplete([&] { completed = true; });
    driver.RunFor(0.2);
    player.Stop();
    // The scale must stay at this value: stopping neither rewinds the clip nor jumps to its end.
    const float stopped = Scale();
    driver.RunFor(1);
    EXPECT_FLOAT_EQ(stopped, Scale());
    EXPECT_FALSE(completed);

    // Playing after a stop runs the whole clip again, from the scale it was left at to 3, and this
    // run does complete.
    player.Play("show").OnComplete([&] { completed = true; });
    driver.RunFor(1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(3, Scale());
}

TEST_F(AnimationPlayerTest, UnknownClipsAndInactiveObjectsPlayNothing) {
    LogCapture capture;
    EXPECT_FALSE(player.Play("missing").IsActive());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No clip named 'missing'"));
    // An unknown name has length 0 rather than failing.
    EXPECT_FLOAT_EQ(0, player.Length("missing"));
    // A known clip is refused as well while its object is inactive: the returned handle is not
    // active.
    object.SetActive(false);
    EXPECT_FALSE(player.Play("show").IsActive());
}

TEST_F(AnimationPlayerTest, DestroyingTheObjectEndsItsClips) {
    Tween running = player.Play("glow");
    driver.Step();
    Object::Destroy(object);
    // The clip has to be gone once the frame in which the object was destroyed is over.
    driver.Step();
    EXPECT_FALSE(running.IsActive());
    // Glow belongs to the fixture and outlives the object, so it can show that nothing writes to
    // it any more.
    const float stopped = glow;
    driver.RunFor(1);
    EXPECT_FLOAT_EQ(stopped, glow);
}

}  // namespace
}  // namespace Korvel::Engine
