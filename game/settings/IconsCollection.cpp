/*
 * Builds an icon collection from JSON by filling in a default-constructed object, and describes
 * one for text output by its name and icon count.
 */
#include "game/settings/IconsCollection.h"

#include "engine/text/Format.h"

#include <utility>

namespace Korvel::Game::Settings {

IconsCollection::IconsCollection(std::string name, std::vector<std::string> icons)
    : _name(std::move(name)), _icons(std::move(icons)) {}

std::string IconsCollection::ToString() const {
    return Engine::Format("(Name: {0}; Icons count: {1})", _name, _icons.size());
}

IconsCollection IconsCollection::FromJson(Engine::JsonReader& reader) {
    // Starting from the header's defaults means that a member the reader leaves unwritten keeps
    // its initial value.
    IconsCollection collection;
    reader.Optional("name", collection._name);
    reader.Required("icons", collection._icons);
    reader.Object("look", Engine::Presence::Optional, [&collection](Engine::JsonReader& look) {
        collection._look = CollectionLook::FromJson(look);
    });
    return collection;
}

}  // namespace Korvel::Game::Settings
