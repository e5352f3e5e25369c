/*
 * Keeps the privacy answers in the stored settings and exchanges them with the consent server.
 * GetConsent() waits for the device record, posts it and stores the two flags that come back;
 * GrantForConsent() later posts the same record together with those stored flags and marks the
 * consent as confirmed. Both check the network first and post nothing when it is unreachable. The
 * popup is driven only through events, which the scene connects.
 */
#include "ads/consent/ConsentManager.h"

#include "ads/consent/NewApplicationInstallRequest.h"
#include "ads/consent/PlayerConsentConfirmationRequest.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/device/DeviceInfoGdrp.h"
#include "ads/network/NetworkServices.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Ads {
namespace {

// The run's device record, waited for; nothing when the run has none.
const DeviceInfo* RunDeviceInfo(DeviceDataManager* devices) {
    // The pointer looks into the manager's own optional, which InitDeviceData() resets, so use it
    // before the next wait and do not keep it.
    return devices != nullptr && devices->DeviceInfo() ? &*devices->DeviceInfo() : nullptr;
}

}  // namespace

bool ConsentManager::Read(const char* key) {
    const bool value = Engine::StoredSettings::GetInt(key, 0) == 1;
    Engine::StoredSettings::Save();
    return value;
}

void ConsentManager::Write(const char* key, bool value) {
    Engine::StoredSettings::SetInt(key, value ? 1 : 0);
    Engine::StoredSettings::Save();
}

bool ConsentManager::IsNetworkReachable() {
    return NetworkServices::IsNetworkReachable();
}

Engine::Routine ConsentManager::SendNewInstall() {
    co_await GetConsent();
}

Engine::Routine ConsentManager::LoadConsent() {
    if (!IsConsentWasLoaded()) {
        co_await GetConsent();
    }
}

Engine::Routine ConsentManager::GetConsent() {
    if (!IsNetworkReachable()) {
        // Offline both flags become false, but the loaded flag is left alone: if it was never set,
        // the next LoadConsent() asks the server again.
        SetGdprApplied(false);
        SetCcpaApplied(false);
        co_return;
    }
    DeviceDataManager* devices = DeviceDataManager::Instance();
    if (devices != nullptr) {
        co_await devices->GetDeviceInfo();
    }
    const DeviceInfo* deviceInfo = RunDeviceInfo(devices);
    if (deviceInfo == nullptr) {
        // Nothing to report without a record: as if the report had failed.
        co_return;
    }
    NewApplicationInstallRequest request(*deviceInfo);
    co_await request.Send();
    if (request.Response() && !request.IsError()) {
        SetCcpaApplied(request.Response()->CcpaApplies());
        SetGdprApplied(request.Response()->GdprApplies());
        // Set last, since every write is saved at once: a run cut off before this line still asks
        // again through LoadConsent().
        SetIsConsentWasLoaded(true);
    }
}

void ConsentManager::ShowConsentDialog() {
    Engine::Log::Info("<color=##FF7f00>Show consent dialog.</color>");
    _showConsent.Invoke();
    SetIsConsentWasShowed(true);
}

void ConsentManager::GrantConsent() {
    if (IsConfirming()) {
        Engine::Log::Info("The consent confirmation is already under way");
        return;
    }
    // IsConfirming() looks at this handle, so another press is accepted only after the routine has
    // ended.
    _confirming = StartRoutine(GrantForConsent());
}

bool ConsentManager::IsConfirming() const {
    return Engine::Runtime::Current().Routines().IsRunning(_confirming);
}

Engine::Routine ConsentManager::GrantForConsent() {
    if (!IsNetworkReachable()) {
        SetIsConsentConfirmed(true);
        _consentAccepted.Invoke();
        co_return;
    }
    DeviceDataManager* devices = DeviceDataManager::Instance();
    if (devices != nullptr) {
        co_await devices->GetDeviceInfo();
    }
    if (const DeviceInfo* deviceInfo = RunDeviceInfo(devices)) {
        PlayerConsentConfirmationRequest request(DeviceInfoGdrp(*deviceInfo, CcpaApplied(), GdprApplied()));
        co_await request.Send();
    }
    // Recorded locally whatever the server made of it; it is never sent again.
    SetIsConsentConfirmed(true);
    _consentAccepted.Invoke();
    _hideConsent.Invoke();
}

}  // namespace Korvel::Ads
