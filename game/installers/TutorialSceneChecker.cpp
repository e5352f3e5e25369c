/*
 * Chooses the first scene from a stored flag once the ads report that they are ready. Listening
 * starts from Constructor or OnEnable and stops in OnDisable, while Check can also be called
 * directly.
 */
#include "game/installers/TutorialSceneChecker.h"

#include "ads/manager/AdsManager.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "game/installers/SceneLoader.h"

namespace Korvel::Game {

void TutorialSceneChecker::Constructor(Ads::AdsManager* adsManager) {
    _adsManager = adsManager;
    // The scene switches components on before it hands them their dependencies.
    if (IsActiveAndEnabled())
        Listen();
}

void TutorialSceneChecker::OnEnable() {
    Listen();
}

void TutorialSceneChecker::Listen() {
    // The connection test keeps a second call from adding another listener, which would load the
    // scene twice.
    if (Ads::AdsManager* adsManager = _adsManager.Get(); adsManager && !_initializationComplete.IsConnected())
        _initializationComplete = adsManager->InitializationComplete().AddListener([this] { Check(); });
}

void TutorialSceneChecker::OnDisable() {
    _initializationComplete.Disconnect();
}

void TutorialSceneChecker::Check() {
    // A missing entry reads as 0, so a first run goes to the tutorial scene; only exactly 1 counts
    // as seen.
    const bool tutorialShowed = Engine::StoredSettings::GetInt(_prefsProperty, 0) == 1;
    Loader().LoadSceneByName(tutorialShowed ? _nameSceneWithoutTutorial : _nameSceneTutorial);
}

SceneLoader& TutorialSceneChecker::Loader() {
    // Uses the cached loader, then one already on this object, and adds a new one only when
    // neither exists.
    if (_sceneLoader == nullptr)
        _sceneLoader = GameObject().GetComponent<SceneLoader>();
    if (_sceneLoader == nullptr)
        _sceneLoader = &GameObject().AddComponent<SceneLoader>();
    return *_sceneLoader;
}

}  // namespace Korvel::Game
