/*
 * Builds grid settings from JSON, starting from the default geometry so that absent members keep
 * their defaults. Bad sizes and margins are reported to the reader and reading goes on, so one
 * pass can report several problems. The object is built from whatever values were read, so the
 * reports, not the returned object, tell whether it is usable.
 */
#include "game/settings/GridSettingsAsset.h"

#include "engine/text/Format.h"
#include "game/grid/CellOccupancy.h"
#include "game/settings/AssetReference.h"
#include "game/settings/GridPositionJson.h"

#include <utility>

namespace Korvel::Game::Settings {

GridSettingsAsset::GridSettingsAsset(Grid::GridSettings geometry,
                                     std::vector<std::shared_ptr<const Reward>> rewards)
    : Grid::GridSettings(geometry), _rewards(std::move(rewards)) {}

GridSettingsAsset GridSettingsAsset::FromJson(Engine::JsonReader& reader) {
    const Grid::GridSettings defaults;
    Engine::Vector2Int size = defaults.Size();
    std::int32_t margin = defaults.Margin();
    float cellSize = defaults.CellSize();
    float cellOffset = defaults.CellOffset();

    GridPositionJson::Read(reader, "size", size);
    if (size.x < 1 || size.y < 1)
        reader.Error("size", Engine::Format("a grid needs at least one column and one row, found [{0}, {1}]",
                                            size.x, size.y));
    if (reader.Optional("margin", margin) && margin < 0)
        reader.Error("margin", Engine::Format("the margin cannot be negative, found {0}", margin));
    constexpr std::int32_t LIMIT = Grid::CellOccupancy::MAX_EXTENDED_SIDE;
    // The margin lies on both sides, hence twice; 64 bits keep a huge margin from overflowing. A
    // side of 5 with margin 1 is measured as 5 + 2 = 7.
    const std::int64_t band = 2 * static_cast<std::int64_t>(margin);
    // A negative margin is left out, as it would shrink the band.
    if (margin >= 0 && (size.x + band > LIMIT || size.y + band > LIMIT))
        reader.Error("size", Engine::Format("the grid with its margin is wider than {0} cells", LIMIT));
    reader.Optional("cellSize", cellSize);
    reader.Optional("cellOffset", cellOffset);

    std::vector<std::shared_ptr<const Reward>> rewards;
    // An entry that yields no reward is still pushed as null, so later ones keep their places.
    reader.Array("rewards", Engine::Presence::Optional, [&](Engine::JsonReader& entry, std::size_t) {
        rewards.push_back(AssetReference::Read<Reward>(entry));
    });
    return GridSettingsAsset(Grid::GridSettings(size, margin, cellSize, cellOffset), std::move(rewards));
}

}  // namespace Korvel::Game::Settings
