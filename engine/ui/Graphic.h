#pragma once

#include "engine/input/IHitTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/IDrawable.h"
#include "engine/tweens/IColorTarget.h"

#include <cstdint>

namespace Korvel::Engine {

class RectTransform;

// The base of visible UI elements (images, text labels): a colour that fade and colour tweens drive,
// drawn inside a canvas in hierarchy order with the enclosing groups' opacity, and, while RaycastTarget
// is set, a pointer target over its rectangle. An element catches pointers only where it was drawn in
// the current or the last frame, and not inside a group that lets pointers through; a transparent
// element still catches them (an invisible blocker behind a popup).
class Graphic : public Component, public IDrawable, public IHitTarget, public IColorTarget {
public:
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Null when the object was made with a plain transform.
    RectTransform* GetRectTransform() const;

    void Draw(RenderFrame& frame) final;

    HitSpace Space() const override { return HitSpace::Ui; }
    // The bounds of the element's corners in the target's pixels (y down).
    Rect HitRect() const override;
    int HitOrder() const override;
    bool AcceptsHits() const override;

protected:
    // Draws the element over `rect` (its rectangle in local space) with localToTarget, the key and
    // the colour with the groups' opacity applied. Runs only inside a canvas.
    virtual void DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                             Color color) = 0;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::int64_t _drawnFrame = -2;
    SortKey _drawnKey;
    bool _drawnBlocksRaycasts = false;
};

}  // namespace Korvel::Engine
