#pragma once

#include <string>
#include <string_view>

namespace Korvel::Plugins::Korvel::Managers {

// The transition loader the game's own scene loader uses: it records the target scene and whether an
// interstitial is being shown, then loads the transition scene in place of all scenes; the transition
// scene's TransitionManager (of this namespace) loads the target.
class SceneLoader {
public:
    SceneLoader() = delete;

    // The pending transition; it lasts until the next TransitionScene.
    static bool ShouldShowInterstitial() { return Pending()._shouldShowInterstitial; }
    static const std::string& TargetSceneName() { return Pending()._targetSceneName; }

    static void TransitionScene(std::string_view transitionsSceneName, std::string_view targetSceneName,
                                bool shouldShowInterstitial);

private:
    // Kept by the current world, so a fresh world starts with none.
    struct PendingTransition {
        bool _shouldShowInterstitial = false;
        std::string _targetSceneName;
    };
    static PendingTransition& Pending();
};

}  // namespace Korvel::Plugins::Korvel::Managers
