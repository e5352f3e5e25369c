/*
 * Reads a pair of integers through a temporary list, so that the caller's value changes only when
 * exactly two have arrived.
 */
#include "game/settings/GridPositionJson.h"

#include <cstdint>
#include <vector>

namespace Korvel::Game::Settings {

bool GridPositionJson::Read(Engine::JsonReader& reader, std::string_view member, Engine::Vector2Int& value) {
    std::vector<std::int32_t> components;
    if (!reader.Optional(member, components))
        return false;
    // [5] is reported with a count of 1, [5, 8, 1] with 3.
    if (components.size() != 2) {
        reader.Error(member, "expected [x, y], two integers, found " + std::to_string(components.size()));
        return false;
    }
    value = {components[0], components[1]};
    return true;
}

}  // namespace Korvel::Game::Settings
