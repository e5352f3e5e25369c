#pragma once

#include <cstdint>
#include <string>

namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Replay {

// A stable fingerprint of a grid: 64-bit FNV-1a over its size and then its cells row by row, each cell
// as the icon number of its tile in play or −1 for none, every number as four little-endian bytes. Equal
// grids give equal digests on every machine.
class GridDigest {
public:
    static std::uint64_t Of(const Grid::GridTiles& grid);
    // Sixteen lower-case hexadecimal digits.
    static std::string ToHex(std::uint64_t digest);
};

}  // namespace Korvel::Game::Replay
