#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Image.h"
#include "engine/render/LineMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Korvel::Engine {

class Camera;
class DrawList;
struct DrawCommand;
struct LineDraw;
struct QuadDraw;
class RenderDevice;

// Draws draw lists through an SDL renderer; the same code serves the window and the software target.
// Axis-aligned and rotated quads go through SDL's copy calls (filtered scaling); skewed quads, radial
// fills, solid shapes and lines are triangles through SDL_RenderGeometry. Does not own the SDL
// renderer, which must outlive it.
class Renderer {
  public:
    explicit Renderer(SDL_Renderer& target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Vector2Int OutputSize() const;
    void Clear(Color color);
    // World commands are placed by `camera`, whose target size should be OutputSize().
    void Draw(const DrawList& list, const Camera& camera);
    void Present();
    // The target's current pixels.
    Image ReadPixels() const;

    const std::shared_ptr<RenderDevice>& Device() const { return _device; }

  private:
    void DrawQuad(const QuadDraw& quad, bool worldSpace, const Camera& camera);
    void DrawLine(const DrawList& list, const LineDraw& line, bool worldSpace, const Camera& camera);
    void DrawTriangles(SDL_Texture* texture, const std::vector<int>& indices);

    std::shared_ptr<RenderDevice> _device;
    std::vector<const DrawCommand*> _sorted;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Vector2> _points;
    LineMesh _lineMesh;
    float _lineFeather = 1;
    bool _geometryFailureReported = false;
};

}  // namespace Korvel::Engine
