#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"

namespace Korvel::Ads {
class AdsManager;
class ConsentManager;
}  // namespace Korvel::Ads

namespace Korvel::App {

// The start scene's splash. Without an ad manager nothing raises the initialisation event the tutorial
// check waits for, so after the splash this routes the player itself. With one, the check routes once
// ads are initialised; should the start-up never get there (an SDK that does not answer), this routes
// after START_UP_LIMIT_SECONDS of real time (the start-up waits on the network, so a fast headless run
// must not cut it short) unless the data protection popup is waiting for the player.
class StartRouter : public Engine::Component {
public:
    static constexpr float SPLASH_SECONDS = 1.0f;
    static constexpr float START_UP_LIMIT_SECONDS = 20.0f;

    // The run's ad manager and consent manager; null in a run without ads.
    void Constructor(Ads::AdsManager* adsManager, Ads::ConsentManager* consent);

protected:
    // Follows the ad manager's initialisation and the consent popup's opening and closing.
    void Start() override;
    void Update() override;

private:
    void Route();

    Engine::ObjectRef<Ads::AdsManager> _adsManager;
    Engine::ObjectRef<Ads::ConsentManager> _consent;
    float _elapsed = 0;  // frame time, for the splash
    double _startedAt = 0;
    bool _routed = false;
    bool _hasAdsManager = false;
    bool _consentOpen = false;
    Engine::Connection _initialized;
    Engine::Connection _consentShown;
    Engine::Connection _consentHidden;
    Engine::Connection _consentAccepted;
};

}  // namespace Korvel::App
