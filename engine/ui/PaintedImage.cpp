/*
 * Keeps one painted texture and draws it as a quad, calling the painter during a draw only when
 * the pixel size differs from the last one or the picture was marked stale. SetPainter merely
 * marks it, so painting waits for the next draw.
 */
#include "engine/ui/PaintedImage.h"

#include "engine/render/RenderFrame.h"

#include <cmath>
#include <utility>

namespace Korvel::Engine {

void PaintedImage::SetPainter(Painter painter) {
    _painter = std::move(painter);
    _stale = true;
}

void PaintedImage::DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect,
                               SortKey key, Color color) {
    if (!_painter)
        return;
    // Measuring the transformed edges gives the pixel size under rotation too: 100 units at scale
    // 1.5 become 150 pixels.
    const Vector2Int size{
        static_cast<int>(std::lround(localToTarget.ApplyVector({rect.width, 0}).Magnitude())),
        static_cast<int>(std::lround(localToTarget.ApplyVector({0, rect.height}).Magnitude()))};
    if (size.x <= 0 || size.y <= 0)
        return;
    if (_stale || size != _paintedSize) {
        Image picture = _painter(size);
        if (_texture)
            _texture->SetImage(std::move(picture));
        else
            _texture = std::make_shared<Texture>(std::move(picture));
        _paintedSize = size;
        _stale = false;
    }
    frame.AddUiQuad(localToTarget, rect, _texture,
                    Rect(0, 0, float(_texture->Width()), float(_texture->Height())), color, key);
}

}  // namespace Korvel::Engine
