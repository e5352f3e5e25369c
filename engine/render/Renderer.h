#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Image.h"

#include <memory>

namespace Korvel::Engine {

class Camera;
class DrawList;
class RenderDevice;

// Draws draw lists into a target: the window, or the software target of screenshots and tests. The
// render pass and the tools see only this; each backend (engine/sdl) brings its own.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vector2Int OutputSize() const = 0;
    virtual void Clear(Color color) = 0;
    // World commands are placed by `camera`, whose target size should be OutputSize().
    virtual void Draw(const DrawList& list, const Camera& camera) = 0;
    virtual void Present() = 0;
    // The target's current pixels.
    virtual Image ReadPixels() const = 0;
    // Where the textures drawn here keep their copies.
    virtual const std::shared_ptr<RenderDevice>& Device() const = 0;
};

}  // namespace Korvel::Engine
