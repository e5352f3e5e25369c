/*
 * Runs a scene loader's routines, by index and by name, on a headless runtime stepped frame by
 * frame. The routines report through callbacks into the fixture: progress values go into a vector,
 * and a flag set at the end stops the stepping.
 */
#include "game/installers/SceneLoader.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Korvel::Game {
namespace {

using Engine::LoadSceneMode;
using Engine::SceneManager;

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        for (const char* name : {"Menu", "Game"})
            SceneManager::AddScene(name, [](Engine::Scene&) {});
        Engine::GameObject& object = Engine::GameObject::Create("Loader");
        // The loader has to survive a Single load, since it runs the routine and is used again
        // afterwards.
        Engine::Object::DontDestroyOnLoad(object);
        loader = &object.AddComponent<SceneLoader>();
        driver.Step();
    }
    // Runs the routine to its end; the progress it reported and whether it said done.
    void RunToEnd(Engine::Routine routine) {
        (void)loader->StartRoutine(std::move(routine));
        // At most 10 frames, so a routine that never reports done fails the check on the flag
        // instead of hanging the test.
        for (int frame = 0; frame < 10 && !done; ++frame)
            driver.Step();
    }
    SceneLoader::Progress Record() {
        return [this](float value) { progress.push_back(value); };
    }

    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    SceneLoader* loader = nullptr;
    std::vector<float> progress;
    bool done = false;
};

TEST_F(SceneLoaderTest, ARoutineLoadReportsItsProgressThenDone) {
    RunToEnd(loader->LoadSceneByIndexRoutine(SceneManager::BuildIndexOf("Game"), LoadSceneMode::Single,
                                             Record(), [this] { done = true; }));
    ASSERT_TRUE(done);
    EXPECT_EQ("Game", SceneManager::GetActiveScene().Name());
    ASSERT_FALSE(progress.empty()) << "reported at once";
    // Neighbouring values must differ by more than 0.0001 in either direction: 0.5 then 0.50005
    // fails, while a single value passes.
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(std::abs(progress[i] - progress[i - 1]), 0.0001f) << "a repeated value at " << i;

    progress.clear();
    // Left true from the first load, the flag would keep RunToEnd from stepping any frame.
    done = false;
    RunToEnd(
        loader->LoadSceneByNameRoutine("Menu", LoadSceneMode::Additive, Record(), [this] { done = true; }));
    ASSERT_TRUE(done);
    EXPECT_EQ(2, SceneManager::SceneCount()) << "added beside the game";
    EXPECT_FALSE(progress.empty());
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndTheRoutineStillEnds) {
    Engine::LogCapture log;
    RunToEnd(
        loader->LoadSceneByNameRoutine("Missing", LoadSceneMode::Single, nullptr, [this] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains("Cannot load scene"));
}

}  // namespace
}  // namespace Korvel::Game
