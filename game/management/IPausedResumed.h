#pragma once

namespace Korvel::Game::Management {

// Something of the play that stops and goes on with it: the countdown, a bomb.
class IPausedResumed {
public:
    virtual ~IPausedResumed() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Korvel::Game::Management
