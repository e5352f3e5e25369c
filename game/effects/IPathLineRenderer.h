#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "engine/tweens/IColorTarget.h"

namespace Korvel::Game::Effects {

// What the path line needs of a line renderer: its points in world positions, and the colour whose
// alpha the flash drives. Implemented by a component.
class IPathLineRenderer : public Engine::IColorTarget {
public:
    virtual void SetPoints(std::span<const Engine::Vector3> points) = 0;
};

}  // namespace Korvel::Game::Effects
