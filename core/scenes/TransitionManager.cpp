/*
 * Answers the base class from the static state of this namespace's SceneLoader, so it needs no
 * loader object, which may have gone with its scene.
 */
#include "core/scenes/TransitionManager.h"

#include "core/scenes/SceneLoader.h"
#include "engine/text/Format.h"

namespace Korvel::Core::Managers {

bool TransitionManager::ShouldShowInterstitial() const {
    return SceneLoader::ShouldShowInterstitial();
}

std::string TransitionManager::TargetSceneName() const {
    return SceneLoader::TargetSceneName();
}

std::string TransitionManager::PauseLine(bool paused) const {
    return Engine::Format("OnApplicationPause:{0}", paused);
}

}  // namespace Korvel::Core::Managers
