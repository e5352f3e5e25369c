#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Korvel::Engine {

// A corner of a coloured triangle; the colour blends across the triangle towards the other corners.
struct MeshVertex {
    Vector2 position;
    Color color;

    bool operator==(const MeshVertex&) const = default;
};

}  // namespace Korvel::Engine
