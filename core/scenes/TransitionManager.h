#pragma once

#include "core/scenes/TransitionManagerBase.h"

#include <string>

namespace Korvel::Core::Managers {

// The transition scene's manager paired with Core::Managers::SceneLoader: with an interstitial it waits
// WaitTime before loading the target.
class TransitionManager : public TransitionManagerBase {
protected:
    bool ShouldShowInterstitial() const override;
    std::string TargetSceneName() const override;
    float FirstWait() const override { return WaitTime(); }
    std::string PauseLine(bool paused) const override;
};

}  // namespace Korvel::Core::Managers
