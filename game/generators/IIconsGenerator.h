#pragma once

#include "game/settings/IIconsCollection.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {

// Draws the pictures of a play: a collection, then the icons of the play from it.
class IIconsGenerator {
public:
    virtual ~IIconsGenerator() = default;

    // One of the enabled collections that is not excluded, uniformly at random; none when nothing is left.
    virtual std::shared_ptr<const Settings::IIconsCollection> GetRandomIconsCollection(
        std::span<const Settings::IIconsCollection* const> excludedCollections = {}) const = 0;
    // The enabled collections, in the settings' order.
    virtual std::vector<std::shared_ptr<const Settings::IIconsCollection>> IconsCollections() const = 0;
    // Up to count distinct icons of the collection in random order; their positions are the icon
    // numbers 0 to n − 1 of the play. Nothing for a negative count (logged) or no collection.
    virtual std::vector<std::string> GetRandomIcons(const Settings::IIconsCollection* collection,
                                                    std::int32_t count) const = 0;
};

}  // namespace Korvel::Game::Generators
