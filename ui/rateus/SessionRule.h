#pragma once

#include "ui/rateus/BaseComponentRule.h"

namespace Korvel::UI::RateUs {

// Asks until the first answer of this run; the flag is shared by every instance and lasts for the run.
class SessionRule : public BaseComponentRule {
public:
    static bool IsShowed() { return _isShowed; }
    static void SetIsShowed(bool showed) { _isShowed = showed; }

    bool OnOpen() override { return !_isShowed; }
    void OnResult(bool result) override { _isShowed = true; }

private:
    static inline bool _isShowed = false;
};

}  // namespace Korvel::UI::RateUs
