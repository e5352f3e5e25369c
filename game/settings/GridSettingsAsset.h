#pragma once

#include "engine/resources/JsonReader.h"
#include "game/grid/GridSettings.h"
#include "game/settings/Reward.h"

#include <memory>
#include <vector>

namespace Korvel::Game::Settings {

// Grid settings as a data asset: the grid's geometry and the rewards shared by the levels that use it
// ({"size": [5, 8], "margin": 1, "cellSize": 1, "cellOffset": 0.1, "rewards": [...]}). A level that
// names grid settings with rewards pays those instead of its own.
class GridSettingsAsset : public Grid::GridSettings {
public:
    GridSettingsAsset() = default;
    GridSettingsAsset(Grid::GridSettings geometry, std::vector<std::shared_ptr<const Reward>> rewards);

    // In list order; entries may be empty.
    const std::vector<std::shared_ptr<const Reward>>& Rewards() const { return _rewards; }

    // Sizes and margins the grid cannot be built with are reported: every side needs a cell, the margin
    // cannot be negative, and the grid with its margin must fit the connection search's limit.
    static GridSettingsAsset FromJson(Engine::JsonReader& reader);

private:
    std::vector<std::shared_ptr<const Reward>> _rewards;
};

}  // namespace Korvel::Game::Settings
