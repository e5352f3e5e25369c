#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"

#include <string>

namespace Korvel::Ads {
class AdsManager;
}

namespace Korvel::Game {

class SceneLoader;

// The start scene's router: once the ads are initialised (the ad manager's InitializationComplete), a
// player who has not seen the tutorial goes to "Game", everybody else to "Menu". Without an ad manager
// (none handed to Constructor) it listens to nothing; the scene then calls Check itself.
class TutorialSceneChecker : public Engine::Component {
public:
    // The run's ad manager; null in a run without ads.
    void Constructor(Ads::AdsManager* adsManager);

    // Loads the scene for this player.
    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneLoader& Loader();
    void Listen();

    std::string _prefsProperty = "tutorial_showed";
    std::string _nameSceneWithoutTutorial = "Menu";
    std::string _nameSceneTutorial = "Game";
    SceneLoader* _sceneLoader = nullptr;
    Engine::ObjectRef<Ads::AdsManager> _adsManager;
    Engine::Connection _initializationComplete;
};

}  // namespace Korvel::Game
