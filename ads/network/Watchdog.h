#pragma once

namespace Korvel::Ads {

// The time limit of a wait, counted on the frame loop's real time from its making, so that it also runs
// out while the game is paused. Waiting sends give their answer SECONDS.
class Watchdog {
public:
    static constexpr double SECONDS = 2.0;

    explicit Watchdog(double seconds = SECONDS);
    bool HasFired() const;

private:
    double _deadline;
};

}  // namespace Korvel::Ads
