#pragma once

#include <cstdint>
#include <vector>

namespace Korvel::Game::Settings {

// One row of a level's fixed layout: icon numbers from the left.
struct MatrixLine {
    std::vector<std::int32_t> Line;

    bool operator==(const MatrixLine&) const = default;
};

}  // namespace Korvel::Game::Settings
