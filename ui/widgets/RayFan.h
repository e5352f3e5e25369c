#pragma once

#include "engine/render/MeshVertex.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Korvel::UI::Widgets {

// Light rays spread evenly about the element's centre, each `width` × `length` units, in the colour at
// the centre and fading to clear at its tip. Plain coloured triangles: a software renderer fills them
// far more cheaply than it turns and blends a picture of each ray.
class RayFan : public Engine::Graphic {
public:
    RayFan(int count, float width, float length) : _count(count), _width(width), _length(length) {}

protected:
    void DrawElement(Engine::RenderFrame& frame, const Engine::Affine2& localToTarget,
                     const Engine::Rect& rect, Engine::SortKey key, Engine::Color color) override;

private:
    int _count;
    float _width;
    float _length;
    std::vector<Engine::MeshVertex> _vertices;  // kept between frames to reuse the storage
    std::vector<int> _indices;
};

}  // namespace Korvel::UI::Widgets
