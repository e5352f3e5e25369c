/*
 * Records a frame's drawing as commands in submission order and gives them back sorted for
 * drawing. Sprites, images and text become quads, while lines and meshes copy their data into
 * shared arrays and their commands keep an offset and a count. Those offsets hold until Clear
 * empties the arrays, and the pointers Sorted fills in hold until the command vector next changes.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

void DrawList::AddSprite(const Sprite& sprite, const Affine2& localToWorld, Color tint, SortKey key,
                         Fill fill) {
    if (!sprite.IsValid())
        return;
    AddQuad({sprite.GetTexture(), sprite.SourceRect(), sprite.LocalBounds(), localToWorld, tint, fill},
            DrawSpace::World, key);
}

void DrawList::AddImage(const Sprite& sprite, const Rect& screenRect, Color tint, SortKey key, Fill fill) {
    AddQuad({sprite.GetTexture(), sprite.SourceRect(), screenRect, Affine2::Identity(), tint, fill},
            DrawSpace::Screen, key);
}

void DrawList::AddText(std::shared_ptr<const Texture> text, Vector2 topLeft, Color tint, SortKey key) {
    if (!text || text->Empty())
        return;
    // Whole pixels keep glyph edges sharp and let the renderer copy without resampling.
    const Rect source(0, 0, float(text->Width()), float(text->Height()));
    // A top-left of (10.4, 20.6) lands on (10, 21); the size stays the texture's own, so one texel
    // covers one pixel.
    const Rect local(std::round(topLeft.x), std::round(topLeft.y), source.width, source.height);
    // The size is read before this line because the move leaves `text` null.
    AddQuad({std::move(text), source, local, Affine2::Identity(), tint, {}}, DrawSpace::Screen, key);
}

void DrawList::AddLine(std::span<const Vector2> points, float width, Color color, DrawSpace space,
                       SortKey key) {
    if (points.size() < 2)
        return;
    // Taken before the append, the old size is the index of the first new point: with 5 points
    // stored, a strip of 3 gets firstPoint 5 and pointCount 3.
    LineDraw line{static_cast<std::uint32_t>(_linePoints.size()), static_cast<std::uint32_t>(points.size()),
                  width, color};
    _linePoints.insert(_linePoints.end(), points.begin(), points.end());
    _commands.push_back({space, key, line});
}

void DrawList::AddQuad(QuadDraw quad, DrawSpace space, SortKey key) {
    // Replaces whatever version the caller filled in; a quad without a texture gets 0.
    quad.textureVersion = quad.texture ? quad.texture->Version() : 0;
    _commands.push_back({space, key, std::move(quad)});
}

void DrawList::AddMesh(std::span<const MeshVertex> vertices, std::span<const int> indices, DrawSpace space,
                       SortKey key) {
    if (vertices.empty() || indices.size() < 3)
        return;
    MeshDraw mesh{
        static_cast<std::uint32_t>(_meshVertices.size()), static_cast<std::uint32_t>(vertices.size()),
        static_cast<std::uint32_t>(_meshIndices.size()), static_cast<std::uint32_t>(indices.size())};
    _meshVertices.insert(_meshVertices.end(), vertices.begin(), vertices.end());
    // Indices are copied without adding firstVertex, so they still count from the start of the
    // caller's vertices and must be read against the span from MeshVertices.
    _meshIndices.insert(_meshIndices.end(), indices.begin(), indices.end());
    _commands.push_back({space, key, mesh});
}

void DrawList::Clear() {
    _commands.clear();
    _linePoints.clear();
    _meshVertices.clear();
    _meshIndices.clear();
}

std::span<const Vector2> DrawList::LinePoints(const LineDraw& line) const {
    // The span looks into the shared vector, so a later AddLine may reallocate it and leave the
    // span dangling.
    return std::span<const Vector2>(_linePoints).subspan(line.firstPoint, line.pointCount);
}

std::span<const MeshVertex> DrawList::MeshVertices(const MeshDraw& mesh) const {
    return std::span<const MeshVertex>(_meshVertices).subspan(mesh.firstVertex, mesh.vertexCount);
}

std::span<const int> DrawList::MeshIndices(const MeshDraw& mesh) const {
    return std::span<const int>(_meshIndices).subspan(mesh.firstIndex, mesh.indexCount);
}

void DrawList::Sorted(std::vector<const DrawCommand*>& out) const {
    out.clear();
    for (const DrawCommand& command : _commands)
        out.push_back(&command);
    // Commands sit in submission order in one vector, so their addresses break ties.
    std::sort(out.begin(), out.end(), [](const DrawCommand* a, const DrawCommand* b) {
        // Layer decides before order: (layer 0, order 5) draws before (layer 1, order 0).
        if (a->key.layer != b->key.layer)
            return a->key.layer < b->key.layer;
        if (a->key.order != b->key.order)
            return a->key.order < b->key.order;
        return a < b;
    });
}

}  // namespace Korvel::Engine
