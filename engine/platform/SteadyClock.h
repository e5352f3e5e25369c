#pragma once

namespace Korvel::Engine {

// Seconds on the system's steady clock. Waits on the outside world (network deadlines, a server's
// answer) count on it in every mode: a headless loop steps its frame time without sleeping, so on the
// frame clock "2 s" would end after a few milliseconds. A test may install its own source, which lasts
// as long as the current World.
class SteadyClock {
public:
    static double Seconds();
    // The caller keeps the source callable until it is replaced; nullptr restores the steady clock.
    static void SetSource(double (*source)());
};

}  // namespace Korvel::Engine
