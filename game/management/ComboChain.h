#pragma once

#include <cstdint>

namespace Korvel::Game::Management {

// Counts a run of quick merges: a merge within `window` seconds of the one before extends the run,
// a later one starts a new run.
class ComboChain {
public:
    explicit ComboChain(float window) : _window(window) {}

    // The length of the run this merge at game time `now` belongs to.
    std::int32_t Merge(float now) {
        _length = _length > 0 && now - _last <= _window ? _length + 1 : 1;
        _last = now;
        return _length;
    }

private:
    float _window;
    float _last = 0.0f;
    std::int32_t _length = 0;
};

}  // namespace Korvel::Game::Management
