/*
 * Passes static scene calls on to the SceneSet of the current runtime and keeps no state of its
 * own. The set is looked up anew in every call, so a call follows whichever runtime is current at
 * that moment. Loads and unloads are only queued there and take effect when the set processes its
 * requests.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/loop/Runtime.h"
#include "engine/scenes/SceneSet.h"

namespace Korvel::Engine {
namespace {

SceneSet& Scenes() {
    return Runtime::Current().Scenes();
}

}  // namespace

int SceneManager::AddScene(std::string name, std::function<void(Scene&)> builder) {
    return Scenes().Register(std::move(name), std::move(builder));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Scenes().Load(name, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Scenes().Load(buildIndex, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().LoadAsync(name, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Scenes().LoadAsync(buildIndex, mode);
}

int SceneManager::BuildIndexOf(std::string_view name) {
    return Scenes().IndexOf(name);
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    return Scenes().UnloadAsync(name);
}

Scene& SceneManager::GetActiveScene() {
    return Scenes().ActiveScene();
}

void SceneManager::SetActiveScene(Scene& scene) {
    Scenes().SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Scenes().FindLoaded(name);
}

// Counts the default scene while it is loaded, but not the persistent scene, which the set keeps
// apart.
int SceneManager::SceneCount() {
    return static_cast<int>(Scenes().LoadedCount());
}

Scene& SceneManager::GetSceneAt(int index) {
    // A negative index turns into a huge unsigned one, so at() rejects it with std::out_of_range,
    // like an index past the end.
    return Scenes().LoadedAt(static_cast<std::size_t>(index));
}

Connection SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    return Scenes().AddLoadedListener(std::move(listener));
}

Connection SceneManager::AddSceneUnloadedListener(std::function<void(Scene&)> listener) {
    return Scenes().AddUnloadedListener(std::move(listener));
}

Connection SceneManager::AddSceneBuiltHook(std::function<void(Scene&)> hook) {
    return Scenes().AddBuiltHook(std::move(hook));
}

}  // namespace Korvel::Engine
