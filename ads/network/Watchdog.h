#pragma once

namespace Korvel::Ads {

// The time limit of a waiting send, counted on the frame loop's real time from its making, so that it
// also runs out while the game is paused.
class Watchdog {
public:
    static constexpr double SECONDS = 2.0;

    Watchdog();
    bool HasFired() const;

private:
    double _deadline;
};

}  // namespace Korvel::Ads
