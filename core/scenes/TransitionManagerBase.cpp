/*
 * Schedules the load of the target scene and lets a pause or resume restart the wait before it.
 */
#include "core/scenes/TransitionManagerBase.h"

#include "engine/log/Log.h"
#include "engine/routines/Wait.h"
#include "engine/scenes/SceneManager.h"

namespace Korvel::Core {

void TransitionManagerBase::Start() {
    if (!ShouldShowInterstitial()) {
        LoadTarget();
        return;
    }
    // The handle is kept so that HandlePause can stop this wait.
    _loadTargetSceneRoutine = StartRoutine(LoadTargetScene(FirstWait()));
}

void TransitionManagerBase::OnApplicationPause(bool paused) {
    StartRoutine(HandlePause(paused));
}

Engine::Routine TransitionManagerBase::LoadTargetScene(float waitTime) {
    co_await Engine::Seconds(waitTime);
    LoadTarget();
}

Engine::Routine TransitionManagerBase::HandlePause(bool paused) {
    Engine::Log::Info(PauseLine(paused), &GameObject());
    // Once the wait has been restarted, later messages are only logged and cannot delay the load
    // again.
    if (_isStartLoadScene)
        co_return;
    if (!paused)
        co_await Engine::NextFrame();
    _isStartLoadScene = true;
    StopRoutine(_loadTargetSceneRoutine);
    _loadTargetSceneRoutine = {};
    // Uses the plain wait time, not FirstWait: a variant that adds 0.5 to a wait of 0.5 waits 1
    // second at first but 0.5 here.
    co_await LoadTargetScene(_waitTime);
}

void TransitionManagerBase::LoadTarget() {
    // The operation is not kept: loading the target replaces this scene and everything in it.
    Engine::SceneManager::LoadSceneAsync(TargetSceneName(), Engine::LoadSceneMode::Single);
}

}  // namespace Korvel::Core
