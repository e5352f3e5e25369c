#pragma once

#include "ui/rateus/BaseComponentRule.h"

#include <string>

namespace Korvel::UI::RateUs {

// At most one answer per calendar day: remembers the local date of the last answer.
class DayRule : public BaseComponentRule {
public:
    static constexpr const char* DEFAULT_PREFS_KEY = "ShowDay";
    static constexpr const char* DATE_FORMAT = "dd-MM-yyyy";

    explicit DayRule(std::string prefsKey = DEFAULT_PREFS_KEY) : _prefsKey(std::move(prefsKey)) {}

    bool OnOpen() override;
    void OnResult(bool result) override;

private:
    static std::string Today();

    std::string _prefsKey;
};

}  // namespace Korvel::UI::RateUs
