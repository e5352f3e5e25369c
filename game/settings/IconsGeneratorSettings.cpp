/*
 * Reads the list of icon collections and hands out the usable ones. FromJson keeps disabled
 * entries and those without a collection; IconsCollections filters them out on each call. The list
 * it returns is new, but the collections in it are shared.
 */
#include "game/settings/IconsGeneratorSettings.h"

#include "game/settings/AssetReference.h"

#include <utility>

namespace Korvel::Game::Settings {

IconsGeneratorSettings::IconsGeneratorSettings(std::vector<IconCollectionSettings> iconsCollections)
    : _iconsCollections(std::move(iconsCollections)) {}

std::vector<std::shared_ptr<const IIconsCollection>> IconsGeneratorSettings::IconsCollections() const {
    std::vector<std::shared_ptr<const IIconsCollection>> collections;
    for (const IconCollectionSettings& entry : _iconsCollections)
        if (entry.enabled && entry.collection != nullptr)
            collections.push_back(entry.collection);
    return collections;
}

IconsGeneratorSettings IconsGeneratorSettings::FromJson(Engine::JsonReader& reader) {
    std::vector<IconCollectionSettings> entries;
    reader.Array("iconsCollections", Engine::Presence::Required, [&](Engine::JsonReader& entry, std::size_t) {
        IconCollectionSettings settings;
        // An entry that leaves this out takes part, since enabled starts as true.
        entry.Optional("enabled", settings.enabled);
        // Required for disabled entries too, whatever the flag says.
        settings.collection =
            AssetReference::ReadMember<IconsCollection>(entry, "collection", Engine::Presence::Required);
        entries.push_back(std::move(settings));
    });
    return IconsGeneratorSettings(std::move(entries));
}

}  // namespace Korvel::Game::Settings
