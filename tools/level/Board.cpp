/*
 * Turns one line of JSON into a board: a list of tiles and an occupancy grid, with the two ends of
 * a path query if asked for. The constructor works in stages, from syntax and member names through
 * the rows and their sizes to the margin, the tiles and the ends, and each stage relies on the
 * checks before it. Every malformed input found by these checks leaves through one helper that
 * throws std::runtime_error, so the first problem met is the one reported.
 */
#include "tools/level/Board.h"

#include "engine/text/Format.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>

namespace Korvel::Tools::Level {
namespace {

using Engine::Format;
using Engine::Vector2Int;
using nlohmann::json;

constexpr std::int32_t DEFAULT_MARGIN = 1;
constexpr char32_t EMPTY_CELL = U'.';

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

// The code points of a row; the JSON reader has already checked that the text is UTF-8.
std::vector<char32_t> CodePoints(const std::string& text, std::size_t row) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. A continuation byte (0x80 to 0xBF)
        // cannot start one and gives 0, which is refused below; without that the loop would not
        // advance.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            Fail(Format("\"rows[{0}]\" is not UTF-8 text", row));
        // The mask keeps the payload bits of the lead byte and each later byte adds six. For C3 A9
        // the length is 2, the mask 0x1F, and (3 << 6) | 0x29 gives 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

std::int32_t ReadMargin(const json& value) {
    // The range is tested on 64 bits, before the value is narrowed to 32. A number written with a
    // fraction, such as 1.0, is refused.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > Game::Grid::CellOccupancy::MAX_EXTENDED_SIDE)
        Fail(Format("\"margin\" must be a whole number from 0 to {0}",
                    Game::Grid::CellOccupancy::MAX_EXTENDED_SIDE));
    return value.get<std::int32_t>();
}

Vector2Int ReadCell(const json& value, const char* name, Vector2Int size) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer())
        Fail(Format("\"{0}\" must be [x, y] with two whole numbers", name));
    const auto x = value[0].get<std::int64_t>();
    const auto y = value[1].get<std::int64_t>();
    // The ends must lie on the rows themselves, not in the margin: with 4 columns x runs from 0 to
    // 3. Empty cells are accepted.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y)
        Fail(Format("\"{0}\" [{1}, {2}] lies outside the {3} x {4} grid", name, x, y, size.x, size.y));
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

}  // namespace

Board::Board(std::string_view line, bool withEnds) {
    json query;
    // parse_error derives from json::exception, so it has to be caught first to keep its byte
    // position. The second handler takes numbers such as 1e999.
    try {
        query = json::parse(line);
    } catch (const json::parse_error& error) {
        Fail(Format("not JSON: syntax error at byte {0}", static_cast<std::uint64_t>(error.byte)));
    } catch (const json::exception&) {
        Fail("not JSON: a number too large to hold");
    }
    if (!query.is_object())
        Fail("the query must be a JSON object");
    // Unknown names are refused before required ones are looked for, so a misspelt "rows" is
    // reported as unknown and not as missing.
    for (const auto& [key, value] : query.items()) {
        const bool known = key == "rows" || key == "margin" || (withEnds && (key == "from" || key == "to"));
        if (!known)
            Fail(Format("unknown member \"{0}\"", key));
    }
    if (!query.contains("rows"))
        Fail("missing member \"rows\"");
    const json& rows = query["rows"];
    if (!rows.is_array())
        Fail("\"rows\" must be a list of strings");

    std::vector<std::vector<char32_t>> cells;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (!rows[y].is_string())
            Fail(Format("\"rows[{0}]\" must be a string", y));
        // The row is added before the comparison, so cells[0] exists even for the first row, which
        // is compared with itself.
        cells.push_back(CodePoints(rows[y].get<std::string>(), y));
        if (cells[y].size() != cells[0].size())
            Fail(Format("\"rows[{0}]\" has {1} cells but \"rows[0]\" has {2}", y, cells[y].size(),
                        cells[0].size()));
    }
    constexpr auto MAX_SIDE = static_cast<std::size_t>(Game::Grid::CellOccupancy::MAX_EXTENDED_SIDE);
    // Checked before the sizes are cast to 32 bits below. Comparing only row 0 is enough, as all
    // rows have its length by now.
    if (cells.size() > MAX_SIDE || (!cells.empty() && cells[0].size() > MAX_SIDE))
        Fail("Grid is too large");
    const Vector2Int size{cells.empty() ? 0 : static_cast<std::int32_t>(cells[0].size()),
                          static_cast<std::int32_t>(cells.size())};
    // An empty list of rows ends here. A list with one empty string gives the size 0 x 1 and is
    // passed on to the grid.
    if (size == Vector2Int{0, 0})
        Fail("Size cannot be (0, 0)");
    const std::int32_t margin = query.contains("margin") ? ReadMargin(query["margin"]) : DEFAULT_MARGIN;
    // The grid reports its own limits with std::invalid_argument; it is converted so callers have
    // a single exception type to handle.
    try {
        _cells = Game::Grid::CellOccupancy(size, margin);
    } catch (const std::invalid_argument& error) {
        Fail(error.what());
    }

    for (std::int32_t y = 0; y < size.y; ++y) {
        for (std::int32_t x = 0; x < size.x; ++x) {
            const char32_t icon = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (icon == EMPTY_CELL)
                continue;
            // The code point serves as the icon number, so "A" becomes 65 and equal characters
            // become matching tiles.
            _tiles.emplace_back(Vector2Int{x, y}, static_cast<std::int32_t>(icon));
            _cells.SetFree({x, y}, false);
        }
    }
    // Pointers are taken only once _tiles is complete, because growing the vector would move the
    // tiles and leave them dangling. For the same reason _tiles must not change afterwards.
    _tileList.reserve(_tiles.size());
    for (const Tile& tile : _tiles)
        _tileList.push_back(&tile);

    if (withEnds) {
        if (!query.contains("from"))
            Fail("missing member \"from\"");
        if (!query.contains("to"))
            Fail("missing member \"to\"");
        // Braces evaluate their members from left to right, so a fault in "from" is reported
        // before one in "to".
        _ends = Ends{ReadCell(query["from"], "from", size), ReadCell(query["to"], "to", size)};
    }
}

}  // namespace Korvel::Tools::Level
