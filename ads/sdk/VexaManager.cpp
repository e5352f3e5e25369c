/*
 * Takes each message from the queue, picks a handler by method name and raises the matching event
 * synchronously. Awake must succeed first, since it claims the single instance and registers the
 * receiver.
 */
#include "ads/sdk/VexaManager.h"

#include "engine/log/Log.h"

namespace VexaSdk {
namespace {

VexaManager* _instance = nullptr;

}  // namespace

VexaManager* VexaManager::Instance() {
    return _instance;
}

// A duplicate that Awake turned away is destroyed too, and must not clear the pointer to the real
// receiver.
VexaManager::~VexaManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool VexaManager::Awake(Korvel::Engine::MainThreadQueue& queue) {
    if (_instance != nullptr && _instance != this) {
        return false;
    }
    _instance = this;
    _registration = queue.RegisterReceiver(
        std::string(OBJECT_NAME),
        [this](const std::string& method, const std::string& argument) { HandleMessage(method, argument); });
    return true;
}

void VexaManager::HandleMessage(const std::string& method, const std::string& argument) {
    if (method == "AdsEvent") {
        AdsEvent(argument);
    } else if (method == "AdsRevenueImpression") {
        AdsRevenueImpression(argument);
    } else if (method == "StabilityLog") {
        StabilityLog(argument);
    } else if (method == "ShouldReward") {
        ShouldReward(argument);
    } else if (method == "SdkInitialized") {
        SdkInitialized(argument);
    } else {
        Korvel::Engine::Log::Warning("<b>[VexaManager]</b> Unknown message \"" + method + "\" ignored");
    }
}

void VexaManager::AdsEvent(const std::string& json) {
    std::optional<VexaEventData> data = VexaEventData::FromJson(json);
    // An event without a name is treated like a malformed one; listeners are still called, with
    // nothing.
    if (data && data->eventName.empty()) {
        data.reset();
    }
    _adsEventReceived.Invoke(data);
}

void VexaManager::AdsRevenueImpression(const std::string& json) {
    if (!json.empty()) {
        _adsImpressionRevenue.Invoke(json);
    }
}

// Handled by name so that HandleMessage does not log it as unknown.
void VexaManager::StabilityLog(const std::string&) {}

void VexaManager::ShouldReward(const std::string&) {
    _rewardedCompleted.Invoke();
}

// Raised even for a malformed message, so listeners learn of the start but must check the record.
void VexaManager::SdkInitialized(const std::string& json) {
    _initialized.Invoke(VexaInitData::FromJson(json));
}

void VexaManager::FakeInit() {
    // Passes a record with empty addresses, not an absent one, so VexaNetwork stores both as
    // empty.
    _initialized.Invoke(VexaInitData{});
}

}  // namespace VexaSdk
