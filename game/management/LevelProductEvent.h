#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Game::Management {

// Parameters of a product event: (key, value) pairs in order.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// A product event the level progression reports: the event by name with its parameters, and whether
// the scene's extra per-level event is due as well, for level number levelNumber (1-based).
struct LevelProductEvent {
    std::string name;
    EventParameters parameters;
    bool levelEventDue = false;
    std::int32_t levelNumber = 0;

    bool operator==(const LevelProductEvent&) const = default;
};

}  // namespace Korvel::Game::Management
