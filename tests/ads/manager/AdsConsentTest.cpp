#include "ads/manager/AdsConsent.h"

#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsEventRelay.h"
#include "ads/manager/AdsSdkStart.h"
#include "ads/network/NetworkServices.h"
#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "engine/device/DeviceFacts.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;

// The consent decision of one start over a recording SDK bridge, with the consent server's answer
// already stored (or, offline, none), so that no request is sent.
class ConsentRun {
public:
    ConsentRun(bool online, bool withConsentManager = true) : _withConsentManager(withConsentManager) {
        reachability.reachable = online;
        NetworkServices::SetReachability(&reachability);
        DeviceDataManager::SetSourceFactory([this] { return std::make_unique<DeviceDataEditor>(facts); });
    }
    ~ConsentRun() {
        DeviceDataManager::SetSourceFactory(nullptr);
        NetworkServices::SetReachability(nullptr);
    }

    // Steps until the decision is taken; false when it never is.
    bool Decide() {
        consent.Initialize();
        return driver.RunUntil([this] { return consent.IsInitialized(); }, 60);
    }

    bool PopupOpen() const { return _popups > 0; }

    Engine::TemporaryFolder folder{"korvel-ads-consent"};
    Engine::DeviceFacts facts{folder.Path()};
    Testing::FakeReachability reachability;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    VexaSdk::VexaManager sdkManager;
    Testing::RecordingBridge bridge{sdkManager};
    Engine::Component& host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    AdsEventRelay relay;
    int allowed = 0;
    AdsSdkStart sdk{host,
                    [this] { return std::make_unique<VexaSdk::VexaNetwork>(bridge, sdkManager); },
                    [] { return nullptr; },
                    relay,
                    {.started = [this] { consent.OnSdkStarted(); }, .rewarded = [] {}}};
    AdsConsent consent{
        host,
        sdk,
        {.consent = [this] { return _withConsentManager ? ConsentManager::Instance() : nullptr; },
         .devices = [] { return DeviceDataManager::Instance(); },
         .isNetworkReachable = [this] { return reachability.reachable; }},
        [this] { ++allowed; }};

private:
    bool _withConsentManager;
    int _popups = 0;
    Engine::Connection _shown =
        _withConsentManager ? ConsentManager::Instance()->ShowConsent().AddListener([this] { ++_popups; })
                            : Engine::Connection();
};

class AdsConsentTest : public ::testing::Test {
protected:
    static void Store(const char* key, bool value) { StoredSettings::SetInt(key, value ? 1 : 0); }

    Testing::StoredSettingsFolder settings;
    Engine::LogCapture log;
};

// The stored answer sets whether privacy rules apply; the SDK is started with it and every ad kind
// disabled, and the rules, the earlier popup and the network decide between the popup and ads at once.
TEST_F(AdsConsentTest, TheStoredAnswerDecidesBetweenPopupAndAds) {
    struct Case {
        const char* name;
        bool online;
        bool answered;  // the consent server answered an earlier install report
        bool gdpr;
        bool confirmed;
        bool shown;
        const char* sdkStart;
        bool popup;
    };
    const Case cases[] = {
        {"no rules", true, true, false, false, false, "InitializeSdk(false, false)", false},
        {"GDPR applies", true, true, true, false, false, "InitializeSdk(false, true)", true},
        {"GDPR applies, confirmed before", true, true, true, true, true, "InitializeSdk(false, true)", false},
        {"no rules, popup left open before", true, true, false, false, true, "InitializeSdk(false, false)",
         true},
        {"no answer yet, offline", false, false, false, false, false, "InitializeSdk(false, true)", true},
        {"no rules, offline, never asked", false, true, false, false, false, "InitializeSdk(false, false)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredSettings::DeleteAll();
        log.Clear();
        Store(ConsentManager::CONSENT_WAS_LOADED_KEY, c.answered);
        Store(ConsentManager::GDPR_APPLIED_KEY, c.gdpr);
        Store(ConsentManager::CONSENT_CONFIRMED_KEY, c.confirmed);
        Store(ConsentManager::CONSENT_WAS_SHOWED, c.shown);
        ConsentRun run(c.online);
        ASSERT_TRUE(run.Decide());
        EXPECT_EQ(1, run.bridge.Count(c.sdkStart));
        EXPECT_EQ(1, run.bridge.Count("DisableAds(-1)"));
        EXPECT_EQ(c.gdpr || !c.answered, run.consent.CcpaApplied());
        EXPECT_EQ(c.popup, run.PopupOpen());
        EXPECT_EQ(c.popup ? 0 : 1, run.allowed);
        EXPECT_EQ(!c.popup || c.confirmed, StoredSettings::GetInt(ConsentManager::CONSENT_CONFIRMED_KEY) == 1)
            << "ads allowed without the popup confirm consent";
        EXPECT_EQ(c.popup, log.Contains("should open consent dialog"));
    }
}

// Accepting the popup allows ads once; the SDK is asked to record the consent only when it asks for it.
TEST_F(AdsConsentTest, AnAcceptedPopupAllowsAdsOnce) {
    for (const bool sdkAsks : {false, true}) {
        SCOPED_TRACE(sdkAsks ? "the SDK asks for consent" : "the SDK does not ask");
        StoredSettings::DeleteAll();
        ConsentRun run(false);
        run.bridge.shouldShowConsentDialog = sdkAsks;
        ASSERT_TRUE(run.Decide());
        ASSERT_TRUE(run.PopupOpen());
        ConsentManager::Instance()->GrantConsent();
        ASSERT_TRUE(run.driver.RunUntil([&run] { return run.allowed > 0; }, 60));
        EXPECT_EQ(sdkAsks ? 1 : 0, run.bridge.Count("GrantConsent()"));
        ConsentManager::Instance()->ConsentAccepted().Invoke();
        EXPECT_EQ(1, run.allowed) << "the acceptance handler removed itself";
    }
}

// While the application shuts down the consent manager is gone: nothing starts and nothing is decided.
TEST_F(AdsConsentTest, WithoutTheConsentManagerNothingStarts) {
    ConsentRun run(true, false);
    EXPECT_FALSE(run.Decide());
    EXPECT_TRUE(run.bridge.calls.empty());
    EXPECT_EQ(nullptr, run.sdk.Ads());
    EXPECT_EQ(0, run.allowed);
}

}  // namespace
}  // namespace Korvel::Ads
