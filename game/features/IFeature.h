#pragma once

#include <memory>

namespace Korvel::Engine {
class Routine;
}

namespace Korvel::Game::Features {

// A per-level behaviour the level flow runs at the level start and after every merge that leaves tiles
// (bombs, gravity, hints, tutorials). Every play works on its own clone, so run-time state never reaches
// the level asset or the next play.
class IFeature {
public:
    virtual ~IFeature() = default;

    // One application: the flow starts the routine and waits until it has finished before it goes on.
    virtual Engine::Routine Append() = 0;
    // An independent copy with the configured values; references to other assets stay shared.
    virtual std::unique_ptr<IFeature> Clone() const = 0;
};

}  // namespace Korvel::Game::Features
