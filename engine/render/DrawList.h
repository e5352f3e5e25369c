#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/render/Fill.h"

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace Korvel::Engine {

class Sprite;
class Texture;

// World commands are seen through the camera (units, y up); screen commands are in the target's
// pixels (y down). Both sort together: an overlay canvas takes a layer above the world's.
enum class DrawSpace { World, Screen };

// Higher layers draw later (on top); within a layer, higher orders draw later; ties keep the order
// of submission.
struct SortKey {
    int layer = 0;
    int order = 0;

    bool operator==(const SortKey&) const = default;
};

// A textured (or, without texture, solid) quad. `local` is the rectangle in the command's local space
// (y up for world commands, y down for screen commands) and `transform` maps it into the space.
struct QuadDraw {
    std::shared_ptr<const Texture> texture;
    Rect source;  // texture pixels, y down
    Rect local;
    Affine2 transform;
    Color tint = Color::White();
    Fill fill;
    // The texture's Version() when submitted, so that a frame compares unequal after its picture changed.
    std::uint64_t textureVersion = 0;

    bool operator==(const QuadDraw&) const = default;
};

// A line strip through points of the command's space; width in the space's units.
struct LineDraw {
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    float width = 0.1f;
    Color color = Color::White();

    bool operator==(const LineDraw&) const = default;
};

struct DrawCommand {
    DrawSpace space = DrawSpace::World;
    SortKey key;
    std::variant<QuadDraw, LineDraw> shape;

    bool operator==(const DrawCommand&) const = default;
};

// The commands of one frame. Renderer components submit to it every frame; the renderer draws it in
// sorted order. Clear() keeps the storage, so a steady frame allocates nothing.
class DrawList {
public:
    // A sprite placed by its object's transform (sprite units, pivot at the local origin).
    void AddSprite(const Sprite& sprite, const Affine2& localToWorld, Color tint = Color::White(),
                   SortKey key = {}, Fill fill = {});
    // A sprite stretched over a screen rectangle (UI images); an invalid sprite draws a solid rectangle.
    void AddImage(const Sprite& sprite, const Rect& screenRect, Color tint = Color::White(), SortKey key = {},
                  Fill fill = {});
    // A prepared text texture drawn pixel for pixel with its top-left corner at a screen point.
    void AddText(std::shared_ptr<const Texture> text, Vector2 topLeft, Color tint = Color::White(),
                 SortKey key = {});
    void AddLine(std::span<const Vector2> points, float width, Color color,
                 DrawSpace space = DrawSpace::World, SortKey key = {});
    void AddQuad(QuadDraw quad, DrawSpace space, SortKey key);

    void Clear();
    // The same commands with the same pictures: drawing either gives the same frame.
    bool operator==(const DrawList&) const = default;
    std::size_t Size() const { return _commands.size(); }
    std::span<const Vector2> LinePoints(const LineDraw& line) const;

    // Fills `out` with the commands in drawing order: by layer, then order, then submission.
    void Sorted(std::vector<const DrawCommand*>& out) const;

private:
    std::vector<DrawCommand> _commands;
    std::vector<Vector2> _linePoints;
};

}  // namespace Korvel::Engine
