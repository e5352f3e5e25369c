#pragma once

#include "ads/sdk/SdkEvent.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <memory>

namespace VexaSdk {
class VexaNetwork;
}

namespace Korvel::Engine {
class Component;
}

namespace Korvel::Ads {

class AdsEventRelay;
class ConfigManager;

// The SDK wrapper's life: made with every ad kind disabled, so that nothing shows before the consent
// decision; later every kind enabled, once, and the remote configuration handed over; dropped when the
// ads component is disabled. While it lives, its advertising events go to the relay.
class AdsSdkStart {
public:
    struct Handlers {
        // The SDK reported that it started; once per wrapper.
        std::function<void()> started;
        // A rewarded video earned its reward; from EnableAds on.
        std::function<void()> rewarded;
    };

    // The host runs the configuration routine; the configuration manager is looked up when ads are
    // enabled, as it may not exist before.
    AdsSdkStart(Engine::Component& host, std::function<std::unique_ptr<VexaSdk::VexaNetwork>()> makeWrapper,
                std::function<ConfigManager*()> config, AdsEventRelay& relay, Handlers handlers);
    AdsSdkStart(const AdsSdkStart&) = delete;
    AdsSdkStart& operator=(const AdsSdkStart&) = delete;

    // Null before Start and after Release.
    VexaSdk::VexaNetwork* Ads() const { return ads.get(); }

    // A new wrapper in place of any earlier one, starting the SDK with every ad kind disabled and no
    // configuration. The privacy answers are kept for the configuration.
    void Start(bool ccpaApplied, bool limitTracking);
    // Once, and only with a wrapper: the banner at the bottom, the reward handler, every ad kind, then
    // the configuration routine.
    void EnableAds();
    void Release();

private:
    Engine::Routine ConfigRoutine();

    Engine::Component& _host;
    std::function<std::unique_ptr<VexaSdk::VexaNetwork>()> _makeWrapper;
    std::function<ConfigManager*()> _config;
    AdsEventRelay& _relay;
    Handlers _handlers;
    std::unique_ptr<VexaSdk::VexaNetwork> ads;
    bool ccpaApplied = false;
    bool limitTracking = false;
    bool adsInited = false;
    Engine::Connection _startedListener;
    Engine::Connection _rewardedListener;
};

}  // namespace Korvel::Ads
