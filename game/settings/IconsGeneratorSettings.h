#pragma once

#include "engine/resources/JsonReader.h"
#include "game/settings/IIconsGeneratorSettings.h"
#include "game/settings/IconsCollection.h"

#include <memory>
#include <vector>

namespace Korvel::Game::Settings {

// One entry of the icon settings: a collection and whether plays may use it.
struct IconCollectionSettings {
    bool enabled = true;
    std::shared_ptr<const IconsCollection> collection;
};

// The game's icon settings, one asset for the whole game ("IconsGeneratorSettings"):
// {"iconsCollections": [{"enabled": true, "collection": "icons/fruits"}, ...]}; a collection is named
// or written inline.
class IconsGeneratorSettings : public IIconsGeneratorSettings {
public:
    static constexpr const char* ASSET_NAME = "IconsGeneratorSettings";

    IconsGeneratorSettings() = default;
    explicit IconsGeneratorSettings(std::vector<IconCollectionSettings> iconsCollections);

    // Entries without a collection are left out with the disabled ones.
    std::vector<std::shared_ptr<const IIconsCollection>> IconsCollections() const override;

    static IconsGeneratorSettings FromJson(Engine::JsonReader& reader);

private:
    std::vector<IconCollectionSettings> _iconsCollections;
};

}  // namespace Korvel::Game::Settings
