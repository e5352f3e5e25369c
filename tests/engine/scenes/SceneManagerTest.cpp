/*
 * Checks scene loading, unloading and persistence by stepping a headless runtime and comparing an
 * ordered log of strings. The fixture registers three scenes whose builders write to one shared
 * list, and a recording component on each scene's root adds its lifecycle calls to the same list,
 * so a single comparison covers the order across builders, components and hooks. Tests make a
 * request, step the driver, then look at the loaded scenes and the log.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Events& events, std::string name) : _events(events), _name(std::move(name)) {}

protected:
    void Awake() override { _events.push_back(_name + ":Awake"); }
    void Start() override { _events.push_back(_name + ":Start"); }
    void OnDestroy() override { _events.push_back(_name + ":OnDestroy"); }

private:
    Events& _events;
    std::string _name;
};

class Loader : public Component {
public:
    Events* events = nullptr;
    // The name is taken by value so that the coroutine frame owns it; a reference to the caller's
    // temporary would dangle once the routine suspends at co_await.
    Routine LoadAndReport(std::string name) {
        AsyncOperation loading = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        co_await loading;
        events->push_back("awaited " + name);
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Menu", "Game", "Overlay"}) {
            std::string scene = name;
            // The builder runs later, during a load, so it copies the scene name instead of
            // referring to the loop's local. Registration order matters too: tests rely on Menu
            // having build index 0 and Game index 1.
            SceneManager::AddScene(scene, [this, scene](Scene& built) {
                events.push_back("build " + scene);
                GameObject& root = built.CreateGameObject(scene + "Root");
                // Only the root gets a recorder, so each scene adds one set of lifecycle entries
                // and the child stays silent.
                root.AddComponent<Recorder>(events, scene);
                GameObject::Create(scene + "Child", &root.Transform());
            });
        }
    }

    // Names come in the manager's own order, so comparing the result checks the order of the
    // scenes as well as which are loaded.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).Name());
        return names;
    }

    Events events;  // outlives the runtime, whose teardown still records
    Runtime runtime;
    // Declared after the runtime it refers to, because members are constructed in declaration
    // order and destroyed in reverse.
    HeadlessDriver driver{runtime};
};

TEST_F(SceneManagerTest, SingleLoadSwitchesAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    GameObject& kept = GameObject::Create("Kept");
    kept.AddComponent<Recorder>(events, "Kept");
    Object::DontDestroyOnLoad(kept);
    GameObject::Create("Dropped");

    SceneManager::LoadScene("Menu");
    EXPECT_EQ(nullptr, GameObject::Find("MenuRoot")) << "nothing happens before the end of the frame";
    driver.Step();
    EXPECT_EQ((std::vector<std::string>{"Menu"}), LoadedNames());
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().Name());
    EXPECT_EQ(0, SceneManager::GetActiveScene().BuildIndex());
    EXPECT_NE(nullptr, GameObject::Find("MenuChild"));
    EXPECT_EQ(nullptr, GameObject::Find("Dropped"));

    // Loads by build index: 1 is Game, the second scene added in SetUp.
    SceneManager::LoadScene(1);
    driver.Step();
    EXPECT_EQ((std::vector<std::string>{"Game"}), LoadedNames());
    EXPECT_EQ(&kept, GameObject::Find("Kept"));
    EXPECT_EQ("DontDestroyOnLoad", kept.GetScene().Name());
    // Menu starts in the second step, and the load at the end of that step destroys it before Game
    // is built. Game has no Start entry because no further frame has run, and Kept has no
    // OnDestroy because it survived both loads.
    EXPECT_EQ((Events{"Kept:Awake", "Kept:Start", "build Menu", "Menu:Awake", "Menu:Start", "Menu:OnDestroy",
                      "build Game", "Game:Awake"}),
              events);
}

TEST_F(SceneManagerTest, BuiltHookRunsAfterEveryAwakeAndBeforeAnyStart) {
    std::vector<Connection> hooks;
    hooks.push_back(
        SceneManager::AddSceneBuiltHook([&](Scene& scene) { events.push_back("inject " + scene.Name()); }));
    hooks.push_back(SceneManager::AddSceneLoadedListener([&](Scene& scene, LoadSceneMode mode) {
        events.push_back("loaded " + scene.Name() +
                         (mode == LoadSceneMode::Additive ? " additive" : " single"));
    }));
    hooks.push_back(SceneManager::AddSceneUnloadedListener(
        [&](Scene& scene) { events.push_back("unloaded " + scene.Name()); }));

    SceneManager::LoadScene("Menu");
    driver.Step();
    // Default is the scene present before any load, and its unloading is reported before Menu is
    // built. Start is missing because the load came at the end of this frame.
    EXPECT_EQ((Events{"unloaded Default", "build Menu", "Menu:Awake", "inject Menu", "loaded Menu single"}),
              events);
    events.clear();
    driver.Step();
    EXPECT_EQ((Events{"Menu:Start"}), events);
}

TEST_F(SceneManagerTest, AdditiveLoadAndAsyncUnload) {
    SceneManager::LoadScene("Menu");
    driver.Step();
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    driver.Step();
    EXPECT_EQ((std::vector<std::string>{"Menu", "Overlay"}), LoadedNames());
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().Name());

    AsyncOperation unloading = SceneManager::UnloadSceneAsync("Menu");
    EXPECT_FALSE(unloading.IsDone());
    driver.Step();
    EXPECT_TRUE(unloading.IsDone());
    EXPECT_EQ((std::vector<std::string>{"Overlay"}), LoadedNames());
    // Menu was the active scene, so unloading it hands that role to the remaining one.
    EXPECT_EQ("Overlay", SceneManager::GetActiveScene().Name());
    EXPECT_EQ(nullptr, GameObject::Find("MenuRoot"));
}

TEST_F(SceneManagerTest, AsyncLoadShowsProgressOverAFrameAndCanBeAwaited) {
    Loader& loader = GameObject::Create("Loader").AddComponent<Loader>();
    loader.events = &events;
    // The single load of Game below would destroy the loader with its scene, and the second half
    // of the test still needs it to run a routine.
    Object::DontDestroyOnLoad(loader.GameObject());

    AsyncOperation loading = SceneManager::LoadSceneAsync("Game");
    bool completed = false;
    loading.OnCompleted([&] { completed = true; });
    // Progress goes 0, 0.5, 1 over two steps. At the halfway point the scene cannot be found by
    // name yet, so callers must wait for completion before looking it up.
    EXPECT_FLOAT_EQ(0, loading.Progress());
    driver.Step();
    EXPECT_FLOAT_EQ(0.5f, loading.Progress());
    EXPECT_FALSE(loading.IsDone());
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Game"));
    driver.Step();
    EXPECT_TRUE(loading.IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(1, loading.Progress());
    ASSERT_NE(nullptr, SceneManager::GetSceneByName("Game"));
    // Lets Game's Start run now, so that it does not appear in the log compared after the clear.
    driver.Step();

    events.clear();
    (void)loader.StartRoutine(loader.LoadAndReport("Overlay"));
    // The routine resumes after Overlay's Start, so code following the co_await meets components
    // that have already started.
    driver.Step(3);
    EXPECT_EQ((Events{"build Overlay", "Overlay:Awake", "Overlay:Start", "awaited Overlay"}), events);
}

TEST_F(SceneManagerTest, BadRequestsAreLoggedAndChangeNothing) {
    LogCapture capture;
    SceneManager::LoadScene("Missing");
    SceneManager::LoadScene(7);
    AsyncOperation missing = SceneManager::LoadSceneAsync("Missing");
    AsyncOperation badIndex = SceneManager::LoadSceneAsync(9);
    AsyncOperation notLoaded = SceneManager::UnloadSceneAsync("Game");
    AsyncOperation onlyScene = SceneManager::UnloadSceneAsync("Default");
    // Gives any request that was queued by mistake a frame to act in before the scene list is
    // checked.
    driver.Step();
    // Refused operations still end up done, so code waiting on one is not left hanging.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_TRUE(badIndex.IsDone());
    EXPECT_EQ(-1, SceneManager::BuildIndexOf("Missing"));
    EXPECT_TRUE(notLoaded.IsDone());
    EXPECT_TRUE(onlyScene.IsDone());
    EXPECT_EQ((std::vector<std::string>{"Default"}), LoadedNames());
    // One message from LoadScene and one from LoadSceneAsync, which share the same wording.
    EXPECT_EQ(2u, capture.Count("Cannot load scene 'Missing'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot load scene 7"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot load scene 9"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot unload scene 'Game': it is not loaded"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "it is the only loaded scene"));
    // Registering a name twice throws, unlike the bad loads above, which are only logged.
    EXPECT_THROW(SceneManager::AddScene("Menu", [](Scene&) {}), std::invalid_argument);

    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.Transform());
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "DontDestroyOnLoad works on root objects only: Child"));
    // The refused child stays in its parent's scene.
    EXPECT_EQ("Default", child.GetScene().Name());
}

}  // namespace
}  // namespace Korvel::Engine
