#pragma once

namespace Korvel::Ads {

// The time limit of a wait on the outside world, counted on the steady clock from its making, so that it
// also runs out while the game is paused and lasts its real seconds in a headless run. Waiting sends give
// their answer SECONDS.
class Watchdog {
public:
    static constexpr double SECONDS = 2.0;

    explicit Watchdog(double seconds = SECONDS);
    bool HasFired() const;

private:
    double _deadline;
};

}  // namespace Korvel::Ads
