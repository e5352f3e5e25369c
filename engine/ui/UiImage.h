#pragma once

#include "engine/render/Fill.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/IFillTarget.h"
#include "engine/ui/Graphic.h"

namespace Korvel::Engine {

enum class ImageType { Simple, Sliced, Filled };

// Borders of a sliced sprite in its pixels: the corners keep their size, the edges stretch one way and
// the middle both ways.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SliceBorder&) const = default;
};

// A UI picture stretched over its element's rectangle, tinted by the colour; without a sprite a solid
// rectangle in the colour. Sliced images keep their border's size (one sprite pixel is one UI unit at
// 100 pixels per unit); filled images show the part FillAmount says, by the fill method and origin,
// and the fill tweens drive the amount (progress bars, timers).
class UiImage : public Graphic, public IFillTarget {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    const SliceBorder& Border() const { return _border; }
    void SetBorder(const SliceBorder& border) { _border = border; }

    FillMethod GetFillMethod() const { return _fill.method; }
    void SetFillMethod(FillMethod method) { _fill.method = method; }
    FillOrigin GetFillOrigin() const { return _fill.origin; }
    void SetFillOrigin(FillOrigin origin) { _fill.origin = origin; }
    bool FillClockwise() const { return _fill.clockwise; }
    void SetFillClockwise(bool clockwise) { _fill.clockwise = clockwise; }
    float FillAmount() const { return _fill.amount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    float GetFill() const override { return FillAmount(); }
    void SetFill(float fill) override { SetFillAmount(fill); }

protected:
    void DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                     Color color) override;

private:
    void DrawSliced(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                    Color color);

    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    SliceBorder _border;
    Fill _fill{FillMethod::Horizontal, 1, FillOrigin::Left, true};
};

}  // namespace Korvel::Engine
