#pragma once

#include "core/scenes/TransitionManagerBase.h"

#include <string>

namespace Korvel::Plugins::Korvel::Managers {

// The transition scene's manager paired with Plugins::Korvel::Managers::SceneLoader: with an
// interstitial it waits WaitTime plus EXTRA_FIRST_WAIT before loading the target, which gives the ad
// time to pause the application.
class TransitionManager : public Core::TransitionManagerBase {
public:
    static constexpr float EXTRA_FIRST_WAIT = 0.5f;

protected:
    bool ShouldShowInterstitial() const override;
    std::string TargetSceneName() const override;
    float FirstWait() const override { return WaitTime() + EXTRA_FIRST_WAIT; }
    std::string PauseLine(bool paused) const override;
};

}  // namespace Korvel::Plugins::Korvel::Managers
