#include "app/StartRouter.h"

#include "ads/manager/AdsManager.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "game/installers/TutorialSceneChecker.h"

namespace Korvel::App {

void StartRouter::Update() {
    _elapsed += Engine::Time::DeltaTime();
    if (_routed || _elapsed < SPLASH_SECONDS ||
        Engine::Object::FindObjectOfType<Ads::AdsManager>() != nullptr)
        return;
    _routed = true;
    if (auto* checker = GameObject().GetComponent<Game::TutorialSceneChecker>())
        checker->Check();
}

}  // namespace Korvel::App
