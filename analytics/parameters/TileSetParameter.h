#pragma once

#include "analytics/parameters/Parameter.h"

#include <string>
#include <string_view>

namespace Korvel::Analytics {

// The name of the tile set in use, kept in the stored settings so that it survives restarts. The level
// manager and the icon switcher set it when the tile set changes.
class TileSetParameter : public Parameter {
public:
    static constexpr const char* CURRENT_TILE_SET_KEY = "CurrentTileSet";
    static constexpr const char* NO_TILE_SET = "none";

    // The stored name, or "none" before any is stored.
    static std::string Name();
    static void SetName(std::string_view name);

    std::optional<std::string> Value() const override { return Name(); }
};

}  // namespace Korvel::Analytics
