/*
 * Forwards scene requests to the engine's SceneManager. The shorter overloads fill in the
 * arguments and call the full one, which is virtual, so overriding the full form also changes what
 * the shorter ones do.
 */
#include "core/scenes/LoadSceneComponent.h"

#include "engine/scenes/SceneManager.h"

namespace Korvel::Core {

void LoadSceneComponent::LoadScene() {
    LoadScene(_sceneName, _loadSceneMode);
}

void LoadSceneComponent::LoadScene(std::string_view sceneName) {
    LoadScene(sceneName, Engine::LoadSceneMode::Single);
}

void LoadSceneComponent::LoadScene(std::string_view sceneName, Engine::LoadSceneMode loadSceneMode) {
    Engine::SceneManager::LoadScene(sceneName, loadSceneMode);
}

// Drops the AsyncOperation; a caller that needs it must use the overload that takes a mode.
void LoadSceneComponent::LoadSceneAsync() {
    LoadSceneAsync(_sceneName, _loadSceneMode);
}

void LoadSceneComponent::LoadSceneAsync(std::string_view sceneName) {
    LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
}

Engine::AsyncOperation LoadSceneComponent::LoadSceneAsync(std::string_view sceneName,
                                                          Engine::LoadSceneMode loadSceneMode) {
    return Engine::SceneManager::LoadSceneAsync(sceneName, loadSceneMode);
}

void LoadSceneComponent::UnloadScene() {
    UnloadScene(_sceneName);
}

// Unloading is asynchronous although the name does not say so, and the configured mode plays no
// part in it.
Engine::AsyncOperation LoadSceneComponent::UnloadScene(std::string_view sceneName) {
    return Engine::SceneManager::UnloadSceneAsync(sceneName);
}

}  // namespace Korvel::Core
