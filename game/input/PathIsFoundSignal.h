#pragma once

#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

namespace Korvel::Game::Input {

// A merge succeeded: the world positions of the cells of its path, from the first tile to the second,
// margin cells included.
class PathIsFoundSignal {
public:
    explicit PathIsFoundSignal(std::vector<Engine::Vector3> path) : _path(std::move(path)) {}
    const std::vector<Engine::Vector3>& Path() const { return _path; }

private:
    std::vector<Engine::Vector3> _path;
};

}  // namespace Korvel::Game::Input
