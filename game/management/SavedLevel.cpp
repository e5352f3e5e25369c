/*
 * Converts a play to a record, and a record to JSON text and back. FromPlay filters the grid's
 * tiles, ToJson writes the members, and FromJson reads the same names, so a member renamed or
 * added on one side needs the same change on the other. Reading is all or nothing: a single error
 * drops the whole record.
 */
#include "game/management/SavedLevel.h"

#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

namespace Korvel::Game::Management {
namespace {

constexpr int INDENT = 4;

// A float as the JSON number of its shortest text, so that 45.4f is written as 45.4 and reads back as
// the same float.
double FloatNumber(float value) {
    char text[32];
    // One byte is held back from to_chars, which writes no terminator, so that the zero strtod
    // needs has room. Widening 45.4f directly would give about 45.4000015, and the stored text
    // would show those digits.
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

std::optional<SavedLevel> SavedLevel::FromPlay(std::int32_t levelIndex,
                                               std::span<const Grid::IGridTile* const> tiles, float time,
                                               std::int32_t score, float duration) {
    SavedLevel level{levelIndex, {}, time, score, duration};
    // Null and free tiles are skipped and the others keep their order: ids 3, 5 (free) and 7 are
    // stored as 3 and 7.
    for (const Grid::IGridTile* tile : tiles)
        if (tile != nullptr && !tile->IsFree())
            level.tiles.push_back({tile->Id(), tile->Position()});
    if (level.tiles.empty())
        return std::nullopt;
    return level;
}

std::string SavedLevel::ToJson() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const Generators::TileEntry& tile : tiles)
        entries.push_back({{"id", tile.id}, {"position", {{"x", tile.position.x}, {"y", tile.position.y}}}});
    // The ordered JSON type keeps members in the order they are assigned, where the plain one
    // would sort them by name.
    nlohmann::ordered_json record;
    record["levelIndex"] = levelIndex;
    record["tiles"] = entries;
    record["time"] = FloatNumber(time);
    record["score"] = score;
    record["duration"] = FloatNumber(duration);
    return record.dump(INDENT);
}

std::optional<SavedLevel> SavedLevel::FromJson(std::string_view text, Engine::AssetReport& report) {
    std::optional<nlohmann::json> parsed = Engine::Resources::ParseText(text, report);
    if (!parsed)
        return std::nullopt;
    const nlohmann::json& json = *parsed;
    SavedLevel level;
    {
        Engine::JsonReader reader(json, report);
        reader.Required("levelIndex", level.levelIndex);
        reader.Array("tiles", Engine::Presence::Required, [&](Engine::JsonReader& entry, std::size_t) {
            Generators::TileEntry tile;
            // The range check runs only on an id that was read, so a missing one is not judged by
            // its default value.
            if (entry.Required("id", tile.id) && tile.id < 0)
                entry.Error("id", "icon numbers are 0 or more, found " + std::to_string(tile.id));
            entry.Object("position", Engine::Presence::Required, [&](Engine::JsonReader& position) {
                position.Required("x", tile.position.x);
                position.Required("y", tile.position.y);
            });
            level.tiles.push_back(tile);
        });
        reader.Required("time", level.time);
        reader.Required("score", level.score);
        reader.Required("duration", level.duration);
    }
    // Asked once after all members were read, so that the report can list several problems of one
    // text.
    if (report.HasErrors())
        return std::nullopt;
    return level;
}

}  // namespace Korvel::Game::Management
