/*
 * Plans tiles as plain data, either by inventing shuffled pairs or by following given entries.
 * Both ways reduce the icon number to the range of the icon list and store the reduced number next
 * to its picture, so the two agree in each plan.
 */
#include "game/generators/TilePlanGenerator.h"

#include "engine/log/Log.h"
#include "game/generators/RandomOrder.h"

#include <stdexcept>

namespace Korvel::Game::Generators {
namespace {

constexpr const char* NO_ICONS = "<b>[Tile Generator]</b> No icons to make tiles with";

}  // namespace

std::vector<TilePlan> TilePlanGenerator::Pairs(std::int32_t tilesCount, std::span<const std::string> icons) {
    // Checked before the icons, so a request for no tiles logs no error even when the icon list is
    // empty.
    if (tilesCount <= 0)
        return {};
    if (icons.empty()) {
        Engine::Log::Error(NO_ICONS);
        return {};
    }
    std::vector<TilePlan> created;
    created.reserve(static_cast<std::size_t>(tilesCount));
    // Seven tiles with two icons make three pairs with icons 0, 1, 0, which is six plans; the odd
    // tile is dropped.
    for (std::int32_t pair = 0; pair < tilesCount / 2; ++pair) {
        const auto id = static_cast<std::int32_t>(static_cast<std::size_t>(pair) % icons.size());
        created.push_back({icons[static_cast<std::size_t>(id)], id, std::nullopt});
        created.push_back({icons[static_cast<std::size_t>(id)], id, std::nullopt});
    }
    std::vector<TilePlan> shuffled;
    shuffled.reserve(created.size());
    // Each index occurs once in the order, so no plan is moved from twice.
    for (std::size_t index : RandomOrder(created.size()))
        shuffled.push_back(std::move(created[index]));
    return shuffled;
}

std::vector<TilePlan> TilePlanGenerator::FromEntries(std::span<const TileEntry> entries,
                                                     std::span<const std::string> icons) {
    if (icons.empty()) {
        Engine::Log::Error(NO_ICONS);
        return {};
    }
    std::vector<TilePlan> tiles;
    tiles.reserve(entries.size());
    for (const TileEntry& entry : entries) {
        // Must come before the cast below, which would turn a negative number into a huge unsigned
        // one and pick an unrelated icon. The exception discards the tiles planned so far.
        if (entry.id < 0)
            throw std::invalid_argument("icon numbers are 0 or more, found " + std::to_string(entry.id));
        // With three icons, entry number 7 becomes 1.
        const auto id = static_cast<std::int32_t>(static_cast<std::size_t>(entry.id) % icons.size());
        tiles.push_back({icons[static_cast<std::size_t>(id)], id, entry.position});
    }
    return tiles;
}

}  // namespace Korvel::Game::Generators
