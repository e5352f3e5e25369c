#pragma once

#include "game/management/IPausedResumed.h"

namespace Korvel::Game::Management {

// A countdown of the play.
class ITimer : public IPausedResumed {
public:
    // Seconds left; 0 on a level without a time limit.
    virtual float CurrentTime() const = 0;
    virtual void StartTimer(float time) = 0;
};

}  // namespace Korvel::Game::Management
