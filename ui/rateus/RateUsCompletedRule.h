#pragma once

#include "ui/rateus/BaseComponentRule.h"

#include <string>

namespace Korvel::UI::RateUs {

// Never asks again once the player chose to rate.
class RateUsCompletedRule : public BaseComponentRule {
public:
    static constexpr const char* DEFAULT_PREFS_KEY = "RateUs";

    explicit RateUsCompletedRule(std::string prefsKey = DEFAULT_PREFS_KEY) : _prefsKey(std::move(prefsKey)) {}

    bool OnOpen() override;
    void OnResult(bool result) override;

private:
    std::string _prefsKey;
};

}  // namespace Korvel::UI::RateUs
