#pragma once

#include "engine/objects/Component.h"
#include "engine/scenes/LoadSceneMode.h"

#include <string>
#include <string_view>

namespace Korvel::Core::Managers {

// A scene component that starts a transition: it records the target scene and whether an interstitial
// is being shown as the pending transition of this class, then loads the transition scene, whose
// TransitionManager (of this namespace) loads the target. Controls bind to TransitionScene() and
// SetShouldShowInterstitial.
class SceneLoader : public Engine::Component {
public:
    static constexpr const char* DEFAULT_TRANSITION_SCENE = "Transition";

    // The pending transition; it lasts until the next TransitionScene.
    static bool ShouldShowInterstitial() { return Pending()._shouldShowInterstitial; }
    static const std::string& TargetSceneName() { return Pending()._targetSceneName; }

    // Stores the pending transition and starts loading the transition scene in loadSceneMode.
    static void TransitionScene(std::string_view transitionsSceneName, std::string_view targetSceneName,
                                bool shouldShowInterstitial, Engine::LoadSceneMode loadSceneMode);
    // The transition with this component's own settings.
    void TransitionScene();

    // This component's flag (not the pending transition).
    void SetShouldShowInterstitial(bool value) { m_shouldShowInterstitial = value; }
    void SetTransitionSceneName(std::string name) { m_transitionSceneName = std::move(name); }
    void SetTargetSceneName(std::string name) { m_targetSceneName = std::move(name); }
    void SetLoadSceneMode(Engine::LoadSceneMode mode) { _loadSceneMode = mode; }

    // Starts unloading the named scene.
    void UnloadScene(std::string_view sceneName);

private:
    // Kept by the current world, so a fresh world starts with none.
    struct PendingTransition {
        bool _shouldShowInterstitial = false;
        std::string _targetSceneName;
    };
    static PendingTransition& Pending();

    std::string m_transitionSceneName = DEFAULT_TRANSITION_SCENE;
    bool m_shouldShowInterstitial = false;
    std::string m_targetSceneName;
    Engine::LoadSceneMode _loadSceneMode = Engine::LoadSceneMode::Single;
};

}  // namespace Korvel::Core::Managers
