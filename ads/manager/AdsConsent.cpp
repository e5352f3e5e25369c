/*
 * Decides whether ads wait for the user's consent. Initialize starts a routine that loads the
 * consent answer and the device record side by side, derives the two privacy flags and starts the
 * SDK with them. Control comes back through OnSdkStarted, which opens the popup or allows ads;
 * OnConsentGranted finishes the popup path. ccpaApplied carries the answer from the routine to
 * OnSdkStarted, so it has to be set before the SDK starts.
 */
#include "ads/manager/AdsConsent.h"

#include "ads/consent/ConsentManager.h"
#include "ads/consent/ConsentRules.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsSdkStart.h"
#include "ads/sdk/VexaNetwork.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/WaitCondition.h"

#include <utility>

namespace Korvel::Ads {
namespace {

using Engine::Log;

bool IsRunning(Engine::RoutineHandle handle) {
    return Engine::Runtime::Current().Routines().IsRunning(handle);
}

}  // namespace

AdsConsent::AdsConsent(Engine::Component& host, AdsSdkStart& sdk, Services services,
                       std::function<void()> adsAllowed)
    : _host(host), _sdk(sdk), _services(std::move(services)), _adsAllowed(std::move(adsAllowed)) {}

void AdsConsent::Initialize() {
    if (consentInitialized) {
        return;
    }
    Log::Info("<color=#FF0000>Initialize consent..</color>");
    (void)_host.StartRoutine(ConsentRoutine());
}

Engine::Routine AdsConsent::ConsentRoutine() {
    ConsentManager* consent = _services.consent();
    DeviceDataManager* devices = _services.devices();
    if (consent == nullptr || devices == nullptr) {
        co_return;  // the application is shutting down
    }
    const Engine::RoutineHandle loading = _host.StartRoutine(consent->LoadConsent());
    const Engine::RoutineHandle building = _host.StartRoutine(devices->GetDeviceInfo());
    // Not running means only that a load has ended, not that it succeeded, so the results are
    // checked afterwards.
    auto bothDone =
        Engine::Until([loading, building] { return !IsRunning(loading) && !IsRunning(building); });
    co_await bothDone;

    if (consent->IsConsentWasLoaded()) {
        // One flag stands for both laws: CCPA false and GDPR true gives true.
        ccpaApplied = consent->CcpaApplied() || consent->GdprApplied();
    } else {
        Log::Info("Consent not loaded.");
        ccpaApplied = true;
    }
    // Without a device record nothing says the user allows tracking, so it is taken as limited.
    const bool limitTracking = devices->DeviceInfo() ? devices->DeviceInfo()->LimitAdTrackingEnabled() : true;
    _sdk.Start(ccpaApplied, limitTracking);
}

void AdsConsent::OnSdkStarted() {
    ConsentManager* consent = _services.consent();
    // Without a manager no decision is recorded: IsInitialized stays false and ads stay disabled.
    if (consent == nullptr) {
        return;
    }
    const bool popupNeeded =
        ConsentRules::IsPopupNeeded(ccpaApplied, consent->IsConsentConfirmed(), consent->IsConsentWasShowed(),
                                    !_services.isNetworkReachable());
    if (popupNeeded) {
        Log::Info("should open consent dialog");
        // Connected before the dialog opens, so that an acceptance raised at once is not missed.
        _consentAccepted = consent->ConsentAccepted().AddListener([this] { OnConsentGranted(); });
        consent->ShowConsentDialog();
    } else {
        Log::Info("consent not applied");
        consent->SetIsConsentConfirmed(true);
        _adsAllowed();
    }
    consentInitialized = true;
}

void AdsConsent::OnConsentGranted() {
    // Disconnected first, so a second acceptance does not allow ads again.
    _consentAccepted.Disconnect();
    VexaSdk::VexaNetwork* ads = _sdk.Ads();
    if (ads != nullptr && ads->ShouldShowConsentDialog()) {
        ads->GrantConsent();
    }
    _adsAllowed();
}

}  // namespace Korvel::Ads
