#pragma once

#include <cstdint>

namespace Korvel::Game::Management {

// The score of the play.
class IScoreController {
public:
    virtual ~IScoreController() = default;
    virtual std::int32_t Score() const = 0;
};

}  // namespace Korvel::Game::Management
