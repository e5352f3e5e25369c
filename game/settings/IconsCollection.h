/*
 * Holds a named list of icons together with its look, filled from code or by FromJson and then
 * read through the const accessors of the interface.
 */
#pragma once

#include "engine/resources/JsonReader.h"
#include "game/settings/IIconsCollection.h"

#include <string>
#include <vector>

namespace Korvel::Game::Settings {

// An icon collection as a data asset: {"name": "Fruits", "icons": ["🍎", "🍌", ...], "look": {...}}.
class IconsCollection : public IIconsCollection {
public:
    IconsCollection() = default;
    // Leaves the look at its defaults; FromJson is what fills it.
    IconsCollection(std::string name, std::vector<std::string> icons);

    const std::string& Name() const override { return _name; }
    const std::vector<std::string>& Icons() const override { return _icons; }
    const CollectionLook& Look() const override { return _look; }
    std::string ToString() const override;

    static IconsCollection FromJson(Engine::JsonReader& reader);

private:
    // The name a collection has until the constructor or FromJson sets another.
    std::string _name = "Collection";
    std::vector<std::string> _icons;
    CollectionLook _look;
};

}  // namespace Korvel::Game::Settings
