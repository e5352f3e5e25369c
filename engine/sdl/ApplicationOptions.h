#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/render/Screen.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

// How the application runs, from the command line or set by a test:
//   --headless              no window and no sound: the fixed-step loop (tests, bots, benchmarks)
//   --screenshot FILE       draw into the software target and save the last frame as a PNG (implies
//                           headless; --frames defaults to 1)
//   --frames N              run N frames, then quit
//   --window WxH            window (or headless screen) size, e.g. 540x960
//   --data-dir DIR          folder of the stored settings
//   --language CODE         language of the texts ("ar", "ru"); the system's by default
//   --safe-area L,T,R,B     simulated screen insets in pixels (a notch)
// Arguments it does not know are left for the game (--demo, --autoplay).
struct ApplicationOptions {
    static constexpr double HEADLESS_FRAME_TIME = 1.0 / 60.0;
    static constexpr std::string_view USAGE =
        "[--headless] [--screenshot FILE] [--frames N] [--window WxH] [--data-dir DIR] [--language CODE] "
        "[--safe-area L,T,R,B]";

    bool headless = false;
    std::filesystem::path screenshot;  // empty: none
    int frames = 0;                    // 0: until the application quits
    Vector2Int windowSize{540, 960};
    std::string dataDir;   // empty: the default data folder
    std::string language;  // empty: the system's
    SafeAreaInsets safeArea;
    bool vsync = true;
    std::string title = "Korvel Pairs";

    struct ParseResult;
    // argv[0] is the program and is skipped.
    static ParseResult Parse(int argc, const char* const argv[]);
    static ParseResult Parse(const std::vector<std::string>& arguments);

    // Draws into the software target and saves it (screenshot), or draws nowhere (headless).
    bool RunsHeadless() const { return headless || !screenshot.empty(); }
    // Frames to run before quitting, 0 for no limit; a screenshot without a count is of the first frame.
    int FrameLimit() const { return frames > 0 ? frames : (screenshot.empty() ? 0 : 1); }
};

struct ApplicationOptions::ParseResult {
    ApplicationOptions options;
    std::vector<std::string> rest;  // arguments for the game, in order
    std::string error;              // one line; empty when the arguments are good
    bool Ok() const { return error.empty(); }
};

}  // namespace Korvel::Engine
