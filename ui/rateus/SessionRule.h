#pragma once

#include "engine/world/World.h"
#include "ui/rateus/BaseComponentRule.h"

namespace Korvel::UI::RateUs {

// Asks until the first answer of this run; the flag is shared by every instance and lasts for the run.
class SessionRule : public BaseComponentRule {
public:
    static bool IsShowed() { return Shared()._isShowed; }
    static void SetIsShowed(bool showed) { Shared()._isShowed = showed; }

    bool OnOpen() override { return !IsShowed(); }
    void OnResult(bool result) override { SetIsShowed(true); }

private:
    // Kept by the current world: it lasts for the run.
    struct SharedState {
        bool _isShowed = false;
    };
    static SharedState& Shared() { return Engine::World::Current().Get<SharedState>(); }
};

}  // namespace Korvel::UI::RateUs
