#pragma once

#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsSdk.h"
#include "ads/manager/AdsTimer.h"
#include "ads/network/NetworkServices.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "engine/device/DeviceFacts.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::UI::Testing {

// The real ad manager, started offline with consent given, over the ads SDK's recording stand-in: the
// test says whether a rewarded video is ready and when the SDK reports its reward. Needs open stored
// settings and a runtime; make it after both.
class RewardedAds {
public:
    RewardedAds() {
        Ads::DeviceDataManager::SetSourceFactory(
            [this] { return std::make_unique<Ads::DeviceDataEditor>(_facts); });
        Ads::AdsSdk::Install(_bridge, _sdkManager);
        Ads::NetworkServices::SetReachability(&_reachability);
        _reachability.reachable = false;
        Engine::StoredSettings::SetInt(Ads::ConsentManager::CONSENT_CONFIRMED_KEY, 1);
        Ads::Testing::MakeAnalyticsReady();
    }
    ~RewardedAds() {
        Ads::NetworkServices::SetReachability(nullptr);
        Ads::AdsSdk::Uninstall();
        Ads::DeviceDataManager::SetSourceFactory(nullptr);
    }

    // Places the manager and its timer, as the start scene does, and steps until ads are initialised.
    Ads::AdsManager& Start(Engine::HeadlessDriver& driver) {
        Ads::AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<Ads::AdsManager>();
        (void)Ads::AdsTimer::Instance();
        bool complete = false;
        Engine::Connection done =
            manager.InitializationComplete().AddListener([&complete] { complete = true; });
        EXPECT_TRUE(driver.RunUntil([&complete] { return complete; }, 120));
        driver.Step();
        return manager;
    }

    void SetVideoReady(bool ready) { _bridge.rewardedState = ready ? READY : NOT_CACHED; }
    // The SDK reports that the video shown paid its reward.
    void Reward() { _sdkManager.ShouldReward(""); }
    int VideosShown() const { return _bridge.Count("ShowRewarded("); }

private:
    static constexpr int READY = 0;
    static constexpr int NOT_CACHED = 3;

    Engine::TemporaryFolder _folder{"korvel-ui-ads"};
    Engine::DeviceFacts _facts{_folder.Path()};
    Ads::Testing::FakeReachability _reachability;
    VexaSdk::VexaManager _sdkManager;
    Ads::Testing::RecordingBridge _bridge{_sdkManager};
};

}  // namespace Korvel::UI::Testing
