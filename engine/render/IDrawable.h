#pragma once

namespace Korvel::Engine {

class RenderFrame;

// A component that puts something into the frame, or opens a scope for what lies below it. The render
// pass walks the loaded scenes in hierarchy order; on each active object it calls BeginScope on every
// enabled drawable, then Draw on each, visits the children, and calls EndScope on the same drawables in
// reverse order. Scopes (a canvas, an interaction group) thus cover their own object and its subtree.
// These run in the Render phase: read state, do not change the scene.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual void BeginScope(RenderFrame& frame) {}
    virtual void Draw(RenderFrame& frame) {}
    virtual void EndScope(RenderFrame& frame) {}
};

}  // namespace Korvel::Engine
