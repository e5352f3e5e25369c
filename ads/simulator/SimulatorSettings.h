#pragma once

namespace Korvel::Ads {

// How the desktop ads simulator behaves: how often an ad request fills and how long loading takes (to
// try the game's "no video" paths), how long test ads play, and whether they close by themselves (for
// headless runs, where nobody can press the close control).
struct SimulatorSettings {
    // KORVEL_ADS_FILL_RATE (0..1), KORVEL_ADS_LOAD_DELAY (seconds) and KORVEL_ADS_AUTO_CLOSE (0 or 1)
    // override the defaults; a bad value is logged and ignored.
    static SimulatorSettings FromEnvironment();

    float fillRate = 1.0f;
    double loadingDelaySeconds = 1.5;
    double interstitialSeconds = 5;
    double rewardedSeconds = 10;
    bool closeAutomatically = false;
};

}  // namespace Korvel::Ads
