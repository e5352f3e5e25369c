#pragma once

#include "game/settings/IIconsCollection.h"

#include <memory>
#include <vector>

namespace Korvel::Game::Settings {

// The icon collections a play may draw from.
class IIconsGeneratorSettings {
public:
    virtual ~IIconsGeneratorSettings() = default;

    // The enabled collections, in list order.
    virtual std::vector<std::shared_ptr<const IIconsCollection>> IconsCollections() const = 0;
};

}  // namespace Korvel::Game::Settings
