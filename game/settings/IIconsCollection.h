#pragma once

#include "game/settings/CollectionLook.h"

#include <string>
#include <vector>

namespace Korvel::Game::Settings {

// A named set of icon pictures; one is drawn for every play.
class IIconsCollection {
public:
    virtual ~IIconsCollection() = default;

    virtual const std::string& Name() const = 0;
    // Picture names: emoji the renderer draws with the colour emoji font.
    virtual const std::vector<std::string>& Icons() const = 0;
    // The art its boards are painted with.
    virtual const CollectionLook& Look() const = 0;
    // "(Name: Fruits; Icons count: 12)".
    virtual std::string ToString() const = 0;
};

}  // namespace Korvel::Game::Settings
