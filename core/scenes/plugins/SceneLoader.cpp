/*
 * Keeps the pending transition in static members, so it survives the Single mode load that
 * replaces the calling scene.
 */
#include "core/scenes/plugins/SceneLoader.h"

#include "engine/scenes/SceneManager.h"

namespace Korvel::Plugins::Korvel::Managers {

void SceneLoader::TransitionScene(std::string_view transitionsSceneName, std::string_view targetSceneName,
                                  bool shouldShowInterstitial) {
    // Written before the load starts, because the transition scene's manager reads it.
    _shouldShowInterstitial = shouldShowInterstitial;
    _targetSceneName = std::string(targetSceneName);
    Engine::SceneManager::LoadSceneAsync(transitionsSceneName, Engine::LoadSceneMode::Single);
}

}  // namespace Korvel::Plugins::Korvel::Managers
