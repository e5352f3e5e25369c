#pragma once

#include <string>

namespace Korvel::Ads {

// The time limit of a wait on the outside world, counted on the steady clock from its making, so that it
// also runs out while the game is paused and lasts its real seconds in a headless run. Waiting sends give
// their answer SECONDS. The first time it is found fired it logs which wait gave up and after how long,
// so that no deadline passes in silence.
class Watchdog {
public:
    static constexpr double SECONDS = 2.0;

    explicit Watchdog(std::string exchange, double seconds = SECONDS);
    bool HasFired();

private:
    std::string _exchange;
    double _seconds;
    double _deadline;
    bool _logged = false;
};

}  // namespace Korvel::Ads
