/*
 * Counts a time down by frame steps and reports its end once.
 */
#include "game/features/BombCountdown.h"

#include <algorithm>

namespace Korvel::Game::Features {

void BombCountdown::Start(float time) {
    _time = time;
    _currentTime = time;
    _fill = 0.0f;
    _isPause = false;
    _running = true;
}

bool BombCountdown::Tick(float deltaTime) {
    if (!_running)
        return false;
    // Tested before subtracting: after Start(1) with steps of 0.5, the second tick reaches 0 and
    // the third returns true.
    if (_currentTime <= 0.0f) {
        _running = false;
        return true;
    }
    if (!_isPause) {
        _currentTime -= deltaTime;
        // Positive here, since the countdown started above zero.
        _fill = std::clamp(1.0f - _currentTime / _time, 0.0f, 1.0f);
    }
    return false;
}

}  // namespace Korvel::Game::Features
