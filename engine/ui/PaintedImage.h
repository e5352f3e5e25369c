#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>

namespace Korvel::Engine {

// A UI picture painted for the pixel size it is drawn at, and painted again when that size changes, so
// that the renderer copies it unscaled: a software renderer filters a stretched or shrunk picture pixel
// by pixel, several times the cost of a copy. For pictures a function paints (gradients, cards), not
// for files.
class PaintedImage : public Graphic {
public:
    using Painter = std::function<Image(Vector2Int size)>;

    void SetPainter(Painter painter);
    // The picture's size in pixels when it was last painted; zero before the first draw.
    Vector2Int PaintedSize() const { return _paintedSize; }

protected:
    void DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                     Color color) override;
    // The next draw paints again, for a painter whose picture depends on more than the size.
    void Repaint() { _stale = true; }

private:
    Painter _painter;
    std::shared_ptr<Texture> _texture;
    Vector2Int _paintedSize;
    bool _stale = true;
};

}  // namespace Korvel::Engine
