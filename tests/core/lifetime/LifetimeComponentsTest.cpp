/*
 * Checks components that decide whether their object stays: one keeps the first copy of an object
 * across scene loads, the others remove an object or themselves when they start. Nothing is
 * removed at creation, so the tests step frames before looking at the outcome. Objects that may be
 * gone by then are watched through an ObjectRef or searched for again, not touched through a plain
 * reference.
 */
#include "core/development/DevTools.h"
#include "core/lifetime/DestroyReleaseBuild.h"
#include "core/lifetime/OnlyForDebugBuild.h"
#include "core/lifetime/PersistentSceneObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/ObjectRef.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Core {
namespace {

using Engine::GameObject;

// Which load of the scene made the object.
class LoadStamp : public Engine::Component {
public:
    explicit LoadStamp(int load) : load(load) {}
    int load;
};

class LifetimeComponentsTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
};

// The builder runs once per load and stamps its copy 1, 2 or 3. The stamp that is left shows which
// copy survived, where a count alone could not.
TEST_F(LifetimeComponentsTest, SceneLoadedThreeTimesLeavesOnlyTheFirstPersistentCopy) {
    int loads = 0;
    Engine::SceneManager::AddScene("Level", [&loads](Engine::Scene& scene) {
        GameObject& music = scene.CreateGameObject("Music");
        music.AddComponent<LoadStamp>(++loads);
        music.AddComponent<PersistentSceneObject>();
    });
    for (int i = 0; i < 3; ++i) {
        Engine::SceneManager::LoadScene("Level");
        // The frames let the load happen and the surplus copy go before the next load is asked
        // for.
        driver.Step(2);
    }
    ASSERT_EQ(3, loads);
    std::vector<LoadStamp*> copies = Engine::Object::FindObjectsOfType<LoadStamp>(true);
    ASSERT_EQ(1u, copies.size());
    EXPECT_EQ(1, copies[0]->load);
    EXPECT_EQ(&runtime.Scenes().PersistentScene(), &copies[0]->GameObject().GetScene());
}

TEST_F(LifetimeComponentsTest, DestroyReleaseBuildRemovesItsObjectWhenItStarts) {
    GameObject& helper = GameObject::Create("Authoring helper");
    helper.AddComponent<DestroyReleaseBuild>();
    Engine::ObjectRef<GameObject> reference(helper);
    EXPECT_TRUE(reference) << "still there when created";
    driver.Step();
    EXPECT_FALSE(reference);
}

TEST_F(LifetimeComponentsTest, OnlyForDebugBuildKeepsItsObjectWithTheDevToolsAndAlwaysRemovesItself) {
    for (const bool requested : {false, true}) {
        // Set before the component exists, as its start reads the state of the tools.
        DevTools::SetRequested(requested);
        GameObject& panel = GameObject::Create("Debug panel");
        panel.AddComponent<OnlyForDebugBuild>();
        Engine::ObjectRef<GameObject> reference(panel);
        driver.Step();
        // In a debug build the panel stays in both rounds; in other builds it goes in the first
        // and stays in the second.
        if (DevTools::IS_DEBUG_BUILD || requested) {
            // Stops the test here if the panel is gone, since the next line uses it directly.
            ASSERT_TRUE(reference) << requested;
            EXPECT_EQ(nullptr, panel.GetComponent<OnlyForDebugBuild>());
            // Clears the panel away so that the second round starts without it.
            Engine::Object::Destroy(panel);
            driver.Step();
        } else {
            EXPECT_FALSE(reference);
        }
    }
}

}  // namespace
}  // namespace Korvel::Core
