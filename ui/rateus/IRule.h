#pragma once

namespace Korvel::UI::RateUs {

// One condition of the rate-us prompt: it may veto an opening and is told the player's answer, so that
// it can remember it.
class IRule {
public:
    virtual ~IRule() = default;
    // Whether the prompt may open now.
    virtual bool OnOpen() = 0;
    // true = rate now, false = not now.
    virtual void OnResult(bool result) = 0;
};

}  // namespace Korvel::UI::RateUs
