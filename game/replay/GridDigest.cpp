/*
 * Hashes a grid's size and cells in a fixed order and prints the hash as text.
 */
#include "game/replay/GridDigest.h"

#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"

#include <cstdio>

namespace Korvel::Game::Replay {
namespace {

constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

void Add(std::uint64_t& hash, std::int32_t value) {
    // Unsigned, so that −1 gives four 0xFF bytes; taking them by shifts keeps the order
    // independent of the machine.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xFFu;
        hash *= FNV_PRIME;
    }
}

}  // namespace

std::uint64_t GridDigest::Of(const Grid::GridTiles& grid) {
    std::uint64_t hash = FNV_OFFSET;
    const Engine::Vector2Int size = grid.Size();
    // The size goes in first, so 2×3 and 3×2 grids with the same cell sequence feed different
    // bytes.
    Add(hash, size.x);
    Add(hash, size.y);
    for (std::int32_t y = 0; y < size.y; ++y) {
        for (std::int32_t x = 0; x < size.x; ++x) {
            const Grid::Tile* tile = grid.GetCell({x, y});
            Add(hash, tile != nullptr && !tile->IsFree() ? tile->Id() : -1);
        }
    }
    return hash;
}

std::string GridDigest::ToHex(std::uint64_t digest) {
    // Sixteen digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace Korvel::Game::Replay
