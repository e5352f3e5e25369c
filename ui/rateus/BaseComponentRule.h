#pragma once

#include "engine/objects/Component.h"
#include "ui/rateus/IRule.h"

namespace Korvel::UI::RateUs {

// A rule placed on the prompt's object; allows and forgets by default.
class BaseComponentRule : public Engine::Component, public IRule {
public:
    bool OnOpen() override { return true; }
    void OnResult(bool result) override {}
};

}  // namespace Korvel::UI::RateUs
