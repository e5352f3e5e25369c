#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <span>
#include <vector>

namespace Korvel::Engine {

struct MeshVertex {
    Vector2 position;  // pixels
    Color color;
};

// Triangles of an anti-aliased line strip in pixel space: an opaque core with a band `feather`
// pixels wide on each side fading to transparent, feathered ends, and round outer joints with
// mitred inner ones.
// No triangle of the strip covers another at a joint, so a translucent line keeps an even colour.
class LineMesh {
public:
    void Build(std::span<const Vector2> points, float width, Color color, float feather = 1);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    // One cross-section of the strip: outer-left, inner-left, inner-right, outer-right.
    void AddSection(Vector2 outerLeft, Vector2 innerLeft, Vector2 innerRight, Vector2 outerRight,
                    float alpha);
    void AddTriangle(int a, int b, int c);

    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
    Color _color;
};

}  // namespace Korvel::Engine
