#pragma once

#include <cstdint>

namespace Korvel::Game::Settings {
class ILevel;
}

namespace Korvel::Game::Management {

// Fired on the scene's signal bus when the last pair has been merged and its effects have played.
class VictorySignal {
public:
    VictorySignal(std::int32_t score, float time, const Settings::ILevel* level)
        : _score(score), _time(time), _level(level) {}

    std::int32_t Score() const { return _score; }
    // The countdown's seconds left; 0 on an untimed level.
    float Time() const { return _time; }
    // The play's level; it lives as long as the scene.
    const Settings::ILevel* Level() const { return _level; }

private:
    std::int32_t _score;
    float _time;
    const Settings::ILevel* _level;
};

}  // namespace Korvel::Game::Management
