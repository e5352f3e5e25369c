/*
 * Changes scenes in three ways: directly by index or name, through the transition scene with a
 * possible interstitial, or asynchronously with progress callbacks. The asynchronous version by
 * name only looks up the build index and leaves the rest to the version by index.
 */
#include "game/installers/SceneLoader.h"

#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "core/scenes/plugins/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/routines/Wait.h"
#include "engine/scenes/AsyncOperation.h"
#include "engine/scenes/SceneManager.h"

#include <cmath>

namespace Korvel::Game {

void SceneLoader::Constructor(Ads::AdsTimer* adsTimer, Ads::AdsManager* adsManager) {
    _adsTimer = adsTimer;
    _adsManager = adsManager;
}

void SceneLoader::LoadSceneByIndex(int index) {
    Engine::SceneManager::LoadScene(index);
}

void SceneLoader::LoadSceneByName(std::string_view name) {
    Engine::Log::Info("<b>[SceneManager]:</b> Load scene '" + std::string(name) + "'");
    Engine::SceneManager::LoadScene(name);
}

void SceneLoader::LoadSceneTransitionByName(std::string_view name) {
    // The desktop game may run without the advertising singletons.
    Ads::AdsTimer* adsTimer = _adsTimer.Get();
    Ads::AdsManager* adsManager = _adsManager.Get();
    if (adsTimer != nullptr)
        adsTimer->EnterPlayMode();
    Engine::Log::Info("<b>[SceneManager]:</b> Load scene transition '" + std::string(name) + "'");
    // Without an ad manager the flag is simply false. The scene change goes ahead either way, and
    // the flag only tells the transition scene what was decided here.
    const bool showInterstitial = adsManager != nullptr && adsManager->ShowInterstitial();
    Plugins::Korvel::Managers::SceneLoader::TransitionScene(TRANSITION_SCENE, name, showInterstitial);
}

// The name and both callbacks are taken by value so that the coroutine owns them while it is
// suspended; a string_view could outlive its text.
Engine::Routine SceneLoader::LoadSceneByNameRoutine(std::string name, Engine::LoadSceneMode loadMode,
                                                    Progress progress, Done done) {
    co_await LoadSceneByIndexRoutine(Engine::SceneManager::BuildIndexOf(name), loadMode, std::move(progress),
                                     std::move(done));
}

Engine::Routine SceneLoader::LoadSceneByIndexRoutine(int index, Engine::LoadSceneMode loadMode,
                                                     Progress progress, Done done) {
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(index, loadMode);
    float reported = operation.Progress();
    if (progress)
        progress(reported);
    while (!operation.IsDone()) {
        co_await Engine::NextFrame();
        // Compares with the last reported value, not the last frame's, so small steps add up:
        // after 0.5, a move to 0.50005 is skipped but 0.50012 is reported. A load that ends during
        // the wait gives no last progress call, so only done marks the end.
        if (!operation.IsDone() && std::abs(operation.Progress() - reported) > 0.0001f) {
            reported = operation.Progress();
            if (progress)
                progress(reported);
        }
    }
    if (done)
        done();
}

}  // namespace Korvel::Game
