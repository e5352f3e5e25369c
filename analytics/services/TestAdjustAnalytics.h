#pragma once

#include "engine/objects/Component.h"

#include <string>

namespace Korvel::Analytics {

// Development component: each operation, bound to a test control, sends one attribution-SDK event of a
// kind under its own event token, to check the attribution set-up end to end.
class TestAdjustAnalytics : public Engine::Component {
public:
    struct Settings {
        std::string simpleEventToken = "s1m9l3";
        std::string revenueEventToken = "r3v9n1";
        std::string revenueWithTransactionIdEventToken = "t7x2d4";
        std::string callbackParametersEventToken = "c4l8b2";
        std::string partnerParametersEventToken = "p6r3t5";
        std::string callbackIdentifierEventToken = "i2d8c6";
    };

    TestAdjustAnalytics() = default;
    explicit TestAdjustAnalytics(Settings settings) : _settings(std::move(settings)) {}

    void SendSimpleEvent();
    void SendRevenueEvent();
    void SendRevenueEventWithTransactionId();
    void SendCustomEventWithParameters();
    void SendEventWithPartnerParameters();
    void SendEventWithCallbackIdentifier();

private:
    Settings _settings;
};

}  // namespace Korvel::Analytics
