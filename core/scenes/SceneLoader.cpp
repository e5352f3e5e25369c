/*
 * Starts a scene change by way of a transition scene: the request is stored in the current world,
 * then the transition scene begins loading. Loaders in one world share that single record, so a
 * later request overwrites an earlier one.
 */
#include "core/scenes/SceneLoader.h"

#include "engine/scenes/SceneManager.h"
#include "engine/world/World.h"

namespace Korvel::Core::Managers {

SceneLoader::PendingTransition& SceneLoader::Pending() {
    return Engine::World::Current().Get<PendingTransition>();
}

void SceneLoader::TransitionScene(std::string_view transitionsSceneName, std::string_view targetSceneName,
                                  bool shouldShowInterstitial, Engine::LoadSceneMode loadSceneMode) {
    // Stored before the load starts, so the record is complete by the time the transition scene
    // runs. The target is only recorded here, and loadSceneMode applies to the transition scene.
    Pending()._shouldShowInterstitial = shouldShowInterstitial;
    Pending()._targetSceneName = std::string(targetSceneName);
    Engine::SceneManager::LoadSceneAsync(transitionsSceneName, loadSceneMode);
}

void SceneLoader::TransitionScene() {
    TransitionScene(m_transitionSceneName, m_targetSceneName, m_shouldShowInterstitial, _loadSceneMode);
}

void SceneLoader::UnloadScene(std::string_view sceneName) {
    Engine::SceneManager::UnloadSceneAsync(sceneName);
}

}  // namespace Korvel::Core::Managers
