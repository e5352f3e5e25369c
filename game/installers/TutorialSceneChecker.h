#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

namespace Korvel::Game {

class SceneLoader;

// The start scene's router: once the ads are initialised (the ad manager's InitializationComplete), a
// player who has not seen the tutorial goes to "Game", everybody else to "Menu". Without an ad manager
// it listens to nothing; the scene then calls Check itself.
class TutorialSceneChecker : public Engine::Component {
public:
    // Loads the scene for this player.
    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneLoader& Loader();

    std::string _prefsProperty = "tutorial_showed";
    std::string _nameSceneWithoutTutorial = "Menu";
    std::string _nameSceneTutorial = "Game";
    SceneLoader* _sceneLoader = nullptr;
    Engine::Connection _initializationComplete;
};

}  // namespace Korvel::Game
