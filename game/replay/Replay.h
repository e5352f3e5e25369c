#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/resources/AssetReport.h"
#include "game/generators/TileEntry.h"

namespace Korvel::Game::Replay {

// A tap the selection received: the game scene's frame it came in (1 is the scene's first frame), the
// tile's place in the grid's tile list and the cell it stood in.
struct ReplayTap {
    std::int64_t frame = 0;
    std::int32_t tile = 0;
    Engine::Vector2Int cell;

    bool operator==(const ReplayTap&) const = default;
};

// Frames of one length, in seconds: a headless run is a single run of them.
struct FrameRun {
    std::int64_t count = 0;
    double seconds = 0;

    bool operator==(const FrameRun&) const = default;
};

// A recorded play: what makes it deterministic at its start (the random generator's state, the stored
// values the level's preparation reads, the screen the grid was fitted to, whose scale sets how long the
// tiles' slides take, the level and its tiles as the grid held them at the first frame),
// every frame's length, every tap with its frame, and the result at the end (score and grid digest).
//
// File form, versioned JSON:
//     {"version": 1, "level": 0, "random": [x, y, z, w], "stored": {"Level_Number": 0, ...},
//      "screen": {"width": 540, "height": 960, "safeArea": [0, 0, 0, 0]},
//      "tiles": [{"id": 3, "x": 0, "y": 1}, ...], "frames": [{"count": 600, "seconds": 0.0166}],
//      "taps": [{"frame": 12, "tile": 4, "x": 0, "y": 1}, ...], "score": 12, "digest": "a1b2c3d4e5f60718"}
struct Replay {
    static constexpr std::int32_t VERSION = 1;
    // The stored values a play depends on at its start; a value absent at the start is absent in "stored".
    static constexpr const char* LEVEL_NUMBER_KEY = "Level_Number";
    static constexpr const char* SAVED_LEVEL_KEY = "Saved_Level";
    static constexpr const char* TUTORIAL_KEY = "tutorial_showed";
    static constexpr const char* BOMB_TUTORIAL_KEY = "bomb_tutorial_showed";
    static constexpr std::array<const char*, 3> STORED_INT_KEYS = {LEVEL_NUMBER_KEY, TUTORIAL_KEY,
                                                                   BOMB_TUTORIAL_KEY};

    std::int32_t level = 0;
    // The random generator's state (Engine::Random::State x, y, z, w).
    std::array<std::uint32_t, 4> random{};
    std::map<std::string, std::int32_t> storedInts;
    std::map<std::string, std::string> storedStrings;
    // Pixels, and the safe area's insets (left, top, right, bottom).
    Engine::Vector2Int screen;
    std::array<float, 4> safeArea{};
    std::vector<Generators::TileEntry> tiles;
    std::vector<FrameRun> frames;
    std::vector<ReplayTap> taps;
    std::int32_t score = 0;
    std::string digest;

    bool operator==(const Replay&) const = default;

    std::int64_t FrameCount() const;
    // The length of a frame, 1 to FrameCount(); 0 outside.
    double FrameTime(std::int64_t frame) const;
    void AddFrame(double seconds);

    std::string ToJson() const;
    // Nothing when the text is not a replay of this version; every problem goes to the report.
    static std::optional<Replay> FromJson(std::string_view text, Engine::AssetReport& report);
    // Reads a replay file; nothing, with the problems logged, when it cannot be read or is malformed.
    static std::optional<Replay> Load(const std::filesystem::path& file);
    // False, with the reason logged, when the file cannot be written.
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace Korvel::Game::Replay
