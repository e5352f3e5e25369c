#pragma once

#include "engine/resources/AssetReport.h"
#include "game/generators/TileEntry.h"
#include "game/grid/IGridTile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Game::Management {

// The level in progress as the stored settings keep it: the level index, the tiles still in play with
// their cells (in the grid's tile order), the seconds left on the countdown (0 on an untimed level), the
// score and the seconds spent. The default value, levelIndex −1, is no record.
//
// Stored form, pretty-printed JSON:
//     {"levelIndex": 2, "tiles": [{"id": 3, "position": {"x": 0, "y": 1}}, ...], "time": 45.5,
//      "score": 12, "duration": 74.5}
struct SavedLevel {
    std::int32_t levelIndex = -1;
    std::vector<Generators::TileEntry> tiles;
    float time = -1.0f;
    std::int32_t score = 0;
    float duration = 0.0f;

    bool operator==(const SavedLevel&) const = default;

    // No record: levelIndex −1, no tiles, time −1, score 0, duration 0.
    static SavedLevel Empty() { return {}; }

    // The record of a play: the tiles that exist and are not free, in order. Nothing when no tile is
    // left (the level is won, or was never built).
    static std::optional<SavedLevel> FromPlay(std::int32_t levelIndex,
                                              std::span<const Grid::IGridTile* const> tiles, float time,
                                              std::int32_t score, float duration);

    std::string ToJson() const;
    // The record of a stored text. Nothing when the text is not JSON, lacks a member, or holds a value of
    // the wrong kind or a negative icon number; every problem goes to the report.
    static std::optional<SavedLevel> FromJson(std::string_view text, Engine::AssetReport& report);
};

}  // namespace Korvel::Game::Management
