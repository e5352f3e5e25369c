#pragma once

#include "ui/rateus/BaseComponentRule.h"

#include <cstdint>
#include <string>

namespace Korvel::UI::RateUs {

// Gives up asking after the player said "not now" _maxCount times; the answers are counted in the
// stored settings.
class AskMeLaterRule : public BaseComponentRule {
public:
    static constexpr const char* DEFAULT_PREFS_KEY = "AskCount";
    static constexpr std::int32_t DEFAULT_MAX_COUNT = 3;

    explicit AskMeLaterRule(std::string prefsKey = DEFAULT_PREFS_KEY,
                            std::int32_t maxCount = DEFAULT_MAX_COUNT)
        : _prefsKey(std::move(prefsKey)), _maxCount(maxCount) {}

    bool OnOpen() override;
    void OnResult(bool result) override;

private:
    std::string _prefsKey;
    std::int32_t _maxCount;
    std::int32_t _currentCount = 0;  // as read at the last opening
};

}  // namespace Korvel::UI::RateUs
