/*
 * Stores the target and the interstitial flag in the current world, then starts the asynchronous
 * load of the transition scene.
 */
#include "core/scenes/plugins/SceneLoader.h"

#include "engine/scenes/SceneManager.h"
#include "engine/world/World.h"

namespace Korvel::Plugins::Korvel::Managers {

SceneLoader::PendingTransition& SceneLoader::Pending() {
    return Engine::World::Current().Get<PendingTransition>();
}

void SceneLoader::TransitionScene(std::string_view transitionsSceneName, std::string_view targetSceneName,
                                  bool shouldShowInterstitial) {
    // Both fields are written before the load starts, so code run by the new scene reads this
    // transition, not the last one.
    Pending()._shouldShowInterstitial = shouldShowInterstitial;
    Pending()._targetSceneName = std::string(targetSceneName);
    Engine::SceneManager::LoadSceneAsync(transitionsSceneName, Engine::LoadSceneMode::Single);
}

}  // namespace Korvel::Plugins::Korvel::Managers
