#pragma once

#include <cstdint>

namespace Korvel::Game::Input {

// Points to add to the level score.
class AddScoreSignal {
public:
    explicit AddScoreSignal(std::int32_t score) : _score(score) {}
    std::int32_t Score() const { return _score; }

private:
    std::int32_t _score;
};

}  // namespace Korvel::Game::Input
