#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/IDrawable.h"
#include "engine/tweens/IColorTarget.h"

#include <vector>

namespace Korvel::Engine {

// An anti-aliased line strip through its points, in world units or, with UseWorldSpace off, in its
// object's local space (moved, turned and scaled with it). Its colour's alpha is what fade tweens drive
// (the path line flashes this way).
class LineRenderer : public Component, public IDrawable, public IColorTarget {
public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    std::size_t PositionCount() const { return _positions.size(); }
    // New points start at the origin.
    void SetPositionCount(std::size_t count) { _positions.resize(count); }
    // std::out_of_range past PositionCount().
    Vector3 GetPosition(std::size_t index) const { return _positions.at(index); }
    void SetPosition(std::size_t index, Vector3 position) { _positions.at(index) = position; }

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    // World units.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Draw(RenderFrame& frame) override;

private:
    std::vector<Vector3> _positions;
    std::vector<Vector2> _worldPoints;  // kept between frames to reuse the storage
    bool _useWorldSpace = true;
    float _width = 0.1f;
    Color _color = Color::White();
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace Korvel::Engine
