#pragma once

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/VexaEventData.h"
#include "ads/sdk/VexaInitData.h"
#include "engine/messaging/MainThreadQueue.h"

#include <optional>
#include <string>
#include <string_view>

namespace VexaSdk {

// Receives the SDK's messages, which the Java side addresses to the object "VexaManager" with a method
// name and one text argument, and turns them into events. The messages arrive through the main-thread
// queue, so everything here runs on the main thread. There is one receiver per run: the component that
// carries this logic calls Awake when it wakes and destroys itself when Awake returns false.
class VexaManager {
public:
    static constexpr std::string_view OBJECT_NAME = "VexaManager";

    // The receiving instance, or null.
    static VexaManager* Instance();

    VexaManager() = default;
    // Clears Instance when this is it.
    ~VexaManager();
    VexaManager(const VexaManager&) = delete;
    VexaManager& operator=(const VexaManager&) = delete;

    // Becomes Instance and receives the messages posted to OBJECT_NAME. False when another instance is
    // Instance already: this one then receives nothing.
    bool Awake(Korvel::Engine::MainThreadQueue& queue);

    // Dispatches one message by its method name; an unknown name is logged.
    void HandleMessage(const std::string& method, const std::string& argument);

    // The messages, one per method name.
    void AdsEvent(const std::string& json);
    void AdsRevenueImpression(const std::string& json);
    void StabilityLog(const std::string& text);
    void ShouldReward(const std::string& ignored);
    void SdkInitialized(const std::string& json);
    // The editor bridge's stand-in for the SDK's initialisation message: both addresses empty.
    void FakeInit();

    // Nothing when the message was malformed or had no event name.
    SdkEvent<const std::optional<VexaEventData>&>& AdsEventReceived() { return _adsEventReceived; }
    SdkEvent<>& RewardedCompleted() { return _rewardedCompleted; }
    // Nothing when the message was malformed.
    SdkEvent<const std::optional<VexaInitData>&>& Initialized() { return _initialized; }
    SdkEvent<const std::string&>& AdsImpressionRevenue() { return _adsImpressionRevenue; }

private:
    SdkEvent<const std::optional<VexaEventData>&> _adsEventReceived;
    SdkEvent<> _rewardedCompleted;
    SdkEvent<const std::optional<VexaInitData>&> _initialized;
    SdkEvent<const std::string&> _adsImpressionRevenue;
    Korvel::Engine::MainThreadQueue::Registration _registration;
};

}  // namespace VexaSdk
