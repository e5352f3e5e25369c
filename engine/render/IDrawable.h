#pragma once

namespace Korvel::Engine {

class RenderFrame;

// A component that puts something into the frame. The render pass walks the loaded scenes in hierarchy
// order: on each active object it calls Draw on every enabled drawable, visits the children, then calls
// EndDraw on the same drawables in reverse order, which is where scopes (a canvas, an interaction group)
// close. Draw runs in the Render phase: read state, do not change the scene.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual void Draw(RenderFrame& frame) = 0;
    virtual void EndDraw(RenderFrame& frame) {}
};

}  // namespace Korvel::Engine
