#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvel::Game::Settings {

// A grid of icon numbers indexed [x, y]: Width() columns, Height() rows, row 0 at the top.
class IconMatrix {
public:
    // 0 × 0.
    IconMatrix() = default;
    // Every cell 0. Negative sizes count as 0.
    IconMatrix(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    // No cell at all.
    bool IsEmpty() const { return _cells.empty(); }

    // x in [0, Width()), y in [0, Height()).
    std::int32_t operator()(std::int32_t x, std::int32_t y) const { return _cells[Index(x, y)]; }
    std::int32_t& operator()(std::int32_t x, std::int32_t y) { return _cells[Index(x, y)]; }

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    std::int32_t _width = 0;
    std::int32_t _height = 0;
    std::vector<std::int32_t> _cells;
};

}  // namespace Korvel::Game::Settings
