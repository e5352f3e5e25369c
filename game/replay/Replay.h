#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/resources/AssetReport.h"
#include "game/generators/TileEntry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Game::Replay {

// A tap of the play, with the game scene's frame it came in (1 is the scene's first frame): on a tile, the
// selection's tap, with the tile's place in the grid's tile list and the cell it stood in; or a press of
// a control of the display or of a popup, named as ReplayControls names it (then tile and cell are 0).
struct ReplayTap {
    std::int64_t frame = 0;
    std::int32_t tile = 0;
    Engine::Vector2Int cell;
    std::string control;

    bool IsControl() const { return !control.empty(); }

    bool operator==(const ReplayTap&) const = default;
};

// Frames of one length, in seconds, and whether the application was paused at their end (it went to or
// stayed in the background with the frame's platform events): a headless run is a single run of them.
struct FrameRun {
    std::int64_t count = 0;
    double seconds = 0;
    bool paused = false;

    bool operator==(const FrameRun&) const = default;
};

// The frame clock when the play's scene was made. Waits end at absolute game times, so the replay starts
// from the same times, rounding included.
struct ClockStart {
    double gameTime = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;

    bool operator==(const ClockStart&) const = default;
};

// A recorded play: what makes it deterministic at its start (the random generator's state, the clock, the
// stored values the level's preparation reads, the screen the grid was fitted to, whose scale sets how long
// the tiles' slides take, the level and its tiles as the grid held them at the first frame), every frame's
// length, every tap with its frame, and the result at the end (score and grid digest).
//
// File form, versioned JSON (version 1, without control presses, reads as well):
//     {"version": 2, "level": 0, "random": [x, y, z, w], "stored": {"Level_Number": 0, ...},
//      "screen": {"width": 540, "height": 960, "safeArea": [0, 0, 0, 0]},
//      "clock": {"gameTime": 4.2, "unscaledTime": 4.2, "realtimeSinceStartup": 4.2, "fixedAccumulator": 0.01,
//                "timeScale": 1, "fixedDeltaTime": 0.02},
//      "tiles": [{"id": 3, "x": 0, "y": 1}, ...], "frames": [{"count": 600, "seconds": 0.0166}, {"count": 2,
//      "seconds": 0.1, "paused": true}], "taps": [{"frame": 12, "tile": 4, "x": 0, "y": 1}, {"frame": 30,
//      "control": "Hud/BottomPanel/Hint"},
//      ...], "score":
//      12, "digest": "a1b2c3d4e5f60718"}
struct Replay {
    static constexpr std::int32_t VERSION = 2;
    // Replays of version 1 hold tile taps only.
    static constexpr std::int32_t OLDEST_VERSION = 1;
    // The stored values a play depends on at its start; a value absent at the start is absent in "stored".
    static constexpr const char* LEVEL_NUMBER_KEY = "Level_Number";
    static constexpr const char* SAVED_LEVEL_KEY = "Saved_Level";
    static constexpr const char* TUTORIAL_KEY = "tutorial_showed";
    static constexpr const char* BOMB_TUTORIAL_KEY = "bomb_tutorial_showed";
    // The hint's and the shuffle's charges: a press with none left does something else.
    static constexpr const char* HINT_CHARGES_KEY = "Reward_Hint";
    static constexpr const char* SHUFFLE_CHARGES_KEY = "Reward_Shuffle";
    static constexpr std::array<const char*, 5> STORED_INT_KEYS = {
        LEVEL_NUMBER_KEY, TUTORIAL_KEY, BOMB_TUTORIAL_KEY, HINT_CHARGES_KEY, SHUFFLE_CHARGES_KEY};

    std::int32_t level = 0;
    // The random generator's state (Engine::Random::State x, y, z, w).
    std::array<std::uint32_t, 4> random{};
    std::map<std::string, std::int32_t> storedInts;
    std::map<std::string, std::string> storedStrings;
    // Pixels, and the safe area's insets (left, top, right, bottom).
    Engine::Vector2Int screen;
    std::array<float, 4> safeArea{};
    ClockStart clock;
    std::vector<Generators::TileEntry> tiles;
    std::vector<FrameRun> frames;
    std::vector<ReplayTap> taps;
    std::int32_t score = 0;
    std::string digest;

    bool operator==(const Replay&) const = default;

    std::int64_t FrameCount() const;
    // The run a frame, 1 to FrameCount(), belongs to; null outside.
    const FrameRun* Frame(std::int64_t frame) const;
    void AddFrame(double seconds, bool paused = false);

    std::string ToJson() const;
    // Nothing when the text is not a replay of a version read here; every problem goes to the report.
    static std::optional<Replay> FromJson(std::string_view text, Engine::AssetReport& report);
    // Reads a replay file; nothing, with the problems logged, when it cannot be read or is malformed.
    static std::optional<Replay> Load(const std::filesystem::path& file);
    // False, with the reason logged, when the file cannot be written.
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace Korvel::Game::Replay
