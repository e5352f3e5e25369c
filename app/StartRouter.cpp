#include "app/StartRouter.h"

#include "ads/consent/ConsentManager.h"
#include "ads/manager/AdsManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/platform/SteadyClock.h"
#include "game/installers/TutorialSceneChecker.h"

namespace Korvel::App {

void StartRouter::Start() {
    _startedAt = Engine::SteadyClock::Seconds();
    auto* manager = Engine::Object::FindObjectOfType<Ads::AdsManager>();
    _hasAdsManager = manager != nullptr;
    if (manager != nullptr)
        _initialized = manager->InitializationComplete().AddListener([this] { _routed = true; });
    if (auto* consent = Engine::Object::FindObjectOfType<Ads::ConsentManager>()) {
        _consentShown = consent->ShowConsent().AddListener([this] { _consentOpen = true; });
        _consentHidden = consent->HideConsent().AddListener([this] { _consentOpen = false; });
        _consentAccepted = consent->ConsentAccepted().AddListener([this] { _consentOpen = false; });
    }
}

void StartRouter::Update() {
    _elapsed += Engine::Time::UnscaledDeltaTime();
    if (_routed || _elapsed < SPLASH_SECONDS)
        return;
    if (!_hasAdsManager) {
        Route();
    } else if (Engine::SteadyClock::Seconds() - _startedAt >= START_UP_LIMIT_SECONDS && !_consentOpen) {
        Engine::Log::Warning("<b>[StartRouter]</b> Ads did not finish starting; going on without waiting");
        Route();
    }
}

void StartRouter::Route() {
    _routed = true;
    if (auto* checker = GameObject().GetComponent<Game::TutorialSceneChecker>())
        checker->Check();
}

}  // namespace Korvel::App
