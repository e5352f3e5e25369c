#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fill.h"
#include "engine/render/IDrawable.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/IColorTarget.h"
#include "engine/tweens/IFillTarget.h"

namespace Korvel::Engine {

// Draws a sprite at its object's transform in the world, tinted by its colour (fade and colour tweens
// drive it). Higher sorting layers draw on top, then higher orders; ties keep hierarchy order. A fill
// method other than None shows only part of the sprite (a bomb's fuse), the fill tweens drive the amount.
class SpriteRenderer : public Component, public IDrawable, public IColorTarget, public IFillTarget {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    SortKey GetSortKey() const { return {_sortingLayer, _sortingOrder}; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    FillMethod GetFillMethod() const { return _fill.method; }
    void SetFillMethod(FillMethod method) { _fill.method = method; }
    FillOrigin GetFillOrigin() const { return _fill.origin; }
    void SetFillOrigin(FillOrigin origin) { _fill.origin = origin; }
    void SetFillClockwise(bool clockwise) { _fill.clockwise = clockwise; }
    // Clamped to 0..1.
    float GetFill() const override { return _fill.amount; }
    void SetFill(float fill) override;

    void Draw(RenderFrame& frame) override;

private:
    Sprite _sprite;
    Color _color = Color::White();
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _flipX = false;
    bool _flipY = false;
    Fill _fill;
};

}  // namespace Korvel::Engine
