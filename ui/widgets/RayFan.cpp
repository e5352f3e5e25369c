#include "ui/widgets/RayFan.h"

#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

namespace Korvel::UI::Widgets {

namespace {

constexpr float PI = 3.14159265358979f;

}  // namespace

void RayFan::DrawElement(Engine::RenderFrame& frame, const Engine::Affine2& localToTarget,
                         const Engine::Rect& rect, Engine::SortKey key, Engine::Color color) {
    if (color.a <= 0 || _count <= 0)
        return;
    const Engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // The fade is drawn as bands one alpha step apart, each of one colour: a software renderer fills
    // a triangle of one colour several times faster than one whose colour blends from its corners,
    // and at 8 bits a band per step is the same picture.
    const int bands = std::max(1, static_cast<int>(std::lround(color.a * 255)));
    // The tip blends towards clear black, as a faded picture of the ray would.
    const Engine::Color tip = Engine::Color::Clear() * color;
    _vertices.clear();
    _indices.clear();
    for (int i = 0; i < _count; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(_count);
        const Engine::Vector2 along{-std::sin(angle), std::cos(angle)};
        const Engine::Vector2 across{along.y * _width / 2, -along.x * _width / 2};
        for (int band = 0; band < bands; ++band) {
            const Engine::Vector2 from = centre + along * (_length * static_cast<float>(band) / bands);
            const Engine::Vector2 to = centre + along * (_length * static_cast<float>(band + 1) / bands);
            const Engine::Color shade = Engine::Color::Lerp(color, tip, (band + 0.5f) / bands);
            const int first = static_cast<int>(_vertices.size());
            for (const Engine::Vector2 corner : {from - across, from + across, to + across, to - across})
                _vertices.push_back({localToTarget.Apply(corner), shade});
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    frame.List().AddMesh(_vertices, _indices, Engine::DrawSpace::Screen, key);
}

}  // namespace Korvel::UI::Widgets
