/*
 * Turns an image element into textured quads for the frame: one quad for simple and filled images,
 * up to nine for a sliced one. DrawElement picks the route. DrawSliced cuts the element's
 * rectangle and the sprite's source rectangle with the same helper, so that matching pieces can be
 * paired by index. The fill reaches the frame only on the single-quad route.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/RenderFrame.h"

#include <algorithm>

namespace Korvel::Engine {

namespace {

constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

// Splits a span into start, middle and end pieces whose ends keep their sizes, shrunk in proportion
// when they do not fit.
void Split(float start, float size, float first, float last, float out[4]) {
    // The sum is taken before either end changes, so both shrink by one factor. Ends of 30 and 10
    // in a span of 20 become 15 and 5; both inner cuts then fall at start + 15 and the middle is
    // empty.
    const float ends = first + last;
    if (ends > size && ends > 0) {
        first *= size / ends;
        last *= size / ends;
    }
    out[0] = start;
    out[1] = start + first;
    out[2] = start + size - last;
    out[3] = start + size;
}

}  // namespace

void UiImage::SetFillAmount(float amount) {
    _fill.amount = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                          Color color) {
    // DrawSliced reads the sprite's scale and source unchecked, so a sliced image without a sprite
    // or a border takes the single-quad route.
    if (_type == ImageType::Sliced && _sprite.IsValid() && _border != SliceBorder{}) {
        DrawSliced(frame, localToTarget, rect, key, color);
        return;
    }
    const Fill fill = _type == ImageType::Filled ? _fill : Fill{};
    const Rect source = _sprite.IsValid() ? _sprite.SourceRect() : Rect(0, 0, 1, 1);
    frame.AddUiQuad(localToTarget, rect, _sprite.GetTexture(), source, color, key, fill);
}

void UiImage::DrawSliced(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                         Color color) {
    // At 200 pixels per unit the factor is 0.5, so a 20-pixel border covers 10 local units.
    const float unitsPerPixel = REFERENCE_PIXELS_PER_UNIT / _sprite.PixelsPerUnit();
    const Rect source = _sprite.SourceRect();
    float xs[4], ys[4], us[4], vs[4];
    Split(rect.x, rect.width, _border.left * unitsPerPixel, _border.right * unitsPerPixel, xs);
    Split(rect.y, rect.height, _border.bottom * unitsPerPixel, _border.top * unitsPerPixel, ys);
    Split(source.x, source.width, _border.left, _border.right, us);
    // Texture rows run downwards: the top border comes first.
    Split(source.y, source.height, _border.top, _border.bottom, vs);
    for (int row = 0; row < 3; ++row) {
        // Local rows counted from the bottom; texture rows from the top.
        const Rect sourceRow(0, vs[2 - row], 0, vs[3 - row] - vs[2 - row]);
        for (int column = 0; column < 3; ++column) {
            const Rect local(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            const Rect piece(us[column], sourceRow.y, us[column + 1] - us[column], sourceRow.height);
            // A border of 0 leaves its row or column without source pixels.
            if (piece.width <= 0 || piece.height <= 0)
                continue;
            frame.AddUiQuad(localToTarget, local, _sprite.GetTexture(), piece, color, key);
        }
    }
}

}  // namespace Korvel::Engine
