#pragma once

#include "engine/render/LineMesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Korvel::Engine {

struct DrawCommand;
struct LineDraw;
struct QuadDraw;
class SdlRenderDevice;
class SdlTurnedCopies;

// Draws draw lists through an SDL renderer; the same code serves the window and the software target.
// Axis-aligned and rotated quads go through SDL's copy calls (filtered scaling); skewed quads, radial
// fills, solid shapes and lines are triangles through SDL_RenderGeometry. Does not own the SDL
// renderer, which must outlive it.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer& target);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vector2Int OutputSize() const override;
    void Clear(Color color) override;
    void Draw(const DrawList& list, const Camera& camera) override;
    void Present() override;
    Image ReadPixels() const override;
    const std::shared_ptr<RenderDevice>& Device() const override { return _device; }

private:
    void DrawQuad(const QuadDraw& quad, bool worldSpace, const Camera& camera);
    void DrawLine(const DrawList& list, const LineDraw& line, bool worldSpace, const Camera& camera);
    void DrawTriangles(SDL_Texture* texture, const std::vector<int>& indices);

    SDL_Renderer* _target;
    std::shared_ptr<RenderDevice> _device;
    std::vector<const DrawCommand*> _sorted;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Vector2> _points;
    LineMesh _lineMesh;
    float _lineFeather = 1;
    bool _geometryFailureReported = false;
    // Software renderers only.
    std::unique_ptr<SdlTurnedCopies> _turnedCopies;
};

}  // namespace Korvel::Engine
