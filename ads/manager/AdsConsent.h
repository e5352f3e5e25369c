#pragma once

#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"

#include <functional>

namespace Korvel::Engine {
class Component;
}

namespace Korvel::Ads {

class AdsSdkStart;
class ConsentManager;
class DeviceDataManager;

// The consent decision of a run: reads the consent server's stored answer and the device record, starts
// the SDK with every ad kind disabled, and once the SDK has started either opens the data-protection popup
// or allows ads at once. An accepted popup allows them later; a popup never accepted keeps them off.
class AdsConsent {
public:
    struct Services {
        // Looked up when used: the managers may not exist yet, or no more while the application shuts down.
        std::function<ConsentManager*()> consent;
        std::function<DeviceDataManager*()> devices;
        std::function<bool()> isNetworkReachable;
    };

    // The host runs the consent routine; adsAllowed runs once consent no longer holds ads back.
    AdsConsent(Engine::Component& host, AdsSdkStart& sdk, Services services,
               std::function<void()> adsAllowed);

    // The decision has been taken (the popup may still be open).
    bool IsInitialized() const { return consentInitialized; }
    // Privacy rules apply (from the consent server's answer, or assumed without one).
    bool CcpaApplied() const { return ccpaApplied; }

    // Once per run: starts the consent routine.
    void Initialize();
    // The decision, once the SDK has reported that it started.
    void OnSdkStarted();

private:
    Engine::Routine ConsentRoutine();
    void OnConsentGranted();

    Engine::Component& _host;
    AdsSdkStart& _sdk;
    Services _services;
    std::function<void()> _adsAllowed;
    bool consentInitialized = false;
    bool ccpaApplied = false;
    Engine::Connection _consentAccepted;
};

}  // namespace Korvel::Ads
