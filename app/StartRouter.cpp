/*
 * Decides when the splash may give way to the next scene. Start subscribes to the ad and consent
 * managers it was handed, the listeners only set flags, and Update reads those flags each frame.
 * Constructor must therefore run before Start.
 */
#include "app/StartRouter.h"

#include "ads/consent/ConsentManager.h"
#include "ads/manager/AdsManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/SteadyClock.h"
#include "game/installers/TutorialSceneChecker.h"

namespace Korvel::App {

void StartRouter::Constructor(Ads::AdsManager* adsManager, Ads::ConsentManager* consent) {
    _adsManager = adsManager;
    _consent = consent;
}

void StartRouter::Start() {
    _startedAt = Engine::SteadyClock::Seconds();
    Ads::AdsManager* manager = _adsManager.Get();
    _hasAdsManager = manager != nullptr;
    // Only stops this router from acting; the tutorial check follows the same event itself.
    if (manager != nullptr)
        _initialized = manager->InitializationComplete().AddListener([this] { _routed = true; });
    if (Ads::ConsentManager* consent = _consent.Get()) {
        _consentShown = consent->ShowConsent().AddListener([this] { _consentOpen = true; });
        _consentHidden = consent->HideConsent().AddListener([this] { _consentOpen = false; });
        _consentAccepted = consent->ConsentAccepted().AddListener([this] { _consentOpen = false; });
    }
}

void StartRouter::Update() {
    // The splash is measured in frame time and the start-up limit by the steady clock, so fast
    // headless frames cannot shorten the limit.
    _elapsed += Engine::Time::UnscaledDeltaTime();
    if (_routed || _elapsed < SPLASH_SECONDS)
        return;
    if (!_hasAdsManager) {
        // If consent is still open when the limit passes, routing happens on the first update
        // after it closes.
        Route();
    } else if (Engine::SteadyClock::Seconds() - _startedAt >= START_UP_LIMIT_SECONDS && !_consentOpen) {
        Engine::Log::Warning("<b>[StartRouter]</b> Ads did not finish starting; going on without waiting");
        Route();
    }
}

void StartRouter::Route() {
    // Set first, so Update does not route a second time.
    _routed = true;
    if (auto* checker = GameObject().GetComponent<Game::TutorialSceneChecker>())
        checker->Check();
}

}  // namespace Korvel::App
