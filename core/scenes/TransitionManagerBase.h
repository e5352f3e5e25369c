#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <string>

namespace Korvel::Core {

// The component of the transition scene: it loads the target scene of its loader's pending transition,
// at once, or after a wait when an interstitial is being shown. The ad typically pauses the application;
// the first pause or resume then replaces the pending wait by a fresh one of WaitTime, which only runs
// once the game runs again, so the target loads WaitTime seconds after the ad has closed.
//
// Each loader has its own variant, which names the loader's pending transition, the first wait and the
// pause log line.
class TransitionManagerBase : public Engine::Component {
public:
    static constexpr float DEFAULT_WAIT_TIME = 0.5f;

    // Seconds of game time.
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }

    // Waits waitTime seconds of game time, then starts loading the target scene in place of all scenes.
    Engine::Routine LoadTargetScene(float waitTime);

protected:
    virtual bool ShouldShowInterstitial() const = 0;
    virtual std::string TargetSceneName() const = 0;
    // The wait before the target loads when an interstitial is shown and the application is not paused.
    virtual float FirstWait() const = 0;
    virtual std::string PauseLine(bool paused) const = 0;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine HandlePause(bool paused);
    void LoadTarget();

    float _waitTime = DEFAULT_WAIT_TIME;
    bool _isStartLoadScene = false;
    Engine::RoutineHandle _loadTargetSceneRoutine;
};

}  // namespace Korvel::Core
