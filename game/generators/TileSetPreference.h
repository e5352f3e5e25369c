#pragma once

#include "game/settings/IIconsCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {

// The player's chosen tile set: the name of an icon collection, kept in the stored settings. A new deal
// draws its pictures from it while it is enabled and has enough icons for the deal; otherwise from a
// collection drawn at random, as without a choice.
class TileSetPreference {
public:
    using Collections = std::vector<std::shared_ptr<const Settings::IIconsCollection>>;

    static constexpr const char* KEY = "Tile_Set";

    // The stored name; empty without a choice.
    static std::string Stored();
    // Stores the choice at once; an empty name clears it (random sets again).
    static void Store(const std::string& name);

    // The stored collection among the enabled ones when it has at least `iconCount` icons.
    static std::shared_ptr<const Settings::IIconsCollection> Find(const Collections& enabled,
                                                                  std::int32_t iconCount);
    // The choices a player steps through: random (none), then each enabled collection with at least
    // `iconCount` icons, in the settings' order.
    static Collections Choices(const Collections& enabled, std::int32_t iconCount);
    // The choice after the stored one, wrapping to random after the last.
    static std::shared_ptr<const Settings::IIconsCollection> Next(const Collections& enabled,
                                                                  std::int32_t iconCount);
};

}  // namespace Korvel::Game::Generators
