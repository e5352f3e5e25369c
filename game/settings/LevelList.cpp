/*
 * Builds the level list from JSON, with one slot for each array entry handled. A string is loaded
 * as a Level asset, null gives an empty slot, and any other value does the same with a warning. A
 * level that does not load is also a warning here, where AssetReference would report an error.
 */
#include "game/settings/LevelList.h"

#include "engine/resources/Resources.h"

#include <string>
#include <utility>

namespace Korvel::Game::Settings {

LevelList::LevelList(std::vector<std::shared_ptr<const Level>> levels) : _levels(std::move(levels)) {}

LevelList LevelList::FromJson(Engine::JsonReader& reader) {
    std::vector<std::shared_ptr<const Level>> levels;
    reader.Array("levels", Engine::Presence::Required, [&](Engine::JsonReader& entry, std::size_t) {
        std::shared_ptr<const Level> level;
        if (entry.Node().is_string()) {
            std::string name;
            entry.Value(name);
            level = Engine::Resources::Load<Level>(name);
            if (level == nullptr)
                entry.Report().Warning(entry.Path(),
                                       "the level \"" + name + "\" did not load; its entry stays empty");
        } else if (!entry.Node().is_null()) {
            entry.Report().Warning(entry.Path(), "expected a level asset name or null, found " +
                                                     Engine::JsonReader::Describe(entry.Node()) +
                                                     "; the entry stays empty");
        }
        // Pushed on every path, null or not: if the second of three levels does not load, the
        // third still sits at index 2.
        levels.push_back(std::move(level));
    });
    return LevelList(std::move(levels));
}

}  // namespace Korvel::Game::Settings
