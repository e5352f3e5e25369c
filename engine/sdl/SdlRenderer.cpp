/*
 * Turns a draw list into SDL calls, in the order DrawList::Sorted gives. Draw maps positions to
 * target pixels, through the camera for world commands, and sends each shape on as a quad, a line
 * or a mesh. DrawQuad chooses between SDL's copy calls and triangles by the shape the quad has on
 * screen. The member vectors are scratch space refilled for each command, so their memory is
 * reused. On a software renderer Clear also ages the turned copies, so it should run once a frame.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlTurnedCopies.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <utility>

namespace Korvel::Engine {

namespace {

constexpr float PI = 3.14159265358979f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// A quad in target pixels: where the texture's top-left corner lands and where its u and v axes go.
struct ScreenQuad {
    // u and v are whole edges, not unit vectors: At(0, 0) is the top-left corner and At(1, 1) the
    // bottom-right one.
    Vector2 origin, u, v;
    Vector2 At(float s, float t) const { return origin + u * s + v * t; }
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& target)
    : _target(&target), _device(std::make_shared<SdlRenderDevice>(target)) {
    SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_BLEND);
    // SDL's software renderer snaps triangle corners to whole pixels, which collapses a one-pixel
    // fade band; two pixels survive the snapping.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _lineFeather = 2;
        _turnedCopies = std::make_unique<SdlTurnedCopies>(target);
    }
}

SdlRenderer::~SdlRenderer() = default;

Vector2Int SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_target, &w, &h);
    return {w, h};
}

void SdlRenderer::Clear(Color color) {
    if (_turnedCopies)
        _turnedCopies->NewFrame();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_target, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_target);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_target);
}

Image SdlRenderer::ReadPixels() const {
    const Vector2Int size = OutputSize();
    Image image(size.x, size.y);
    if (SDL_RenderReadPixels(_target, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        Log::Error(Format("<b>[Renderer]</b> Cannot read the target's pixels: {0}", SDL_GetError()));
        // The failed read may have written part of the image, so a fresh one of the same size goes
        // back instead.
        return Image(size.x, size.y);
    }
    return image;
}

void SdlRenderer::Draw(const DrawList& list, const Camera& camera) {
    list.Sorted(_sorted);
    for (const DrawCommand* command : _sorted) {
        const bool world = command->space == DrawSpace::World;
        if (const auto* quad = std::get_if<QuadDraw>(&command->shape)) {
            DrawQuad(*quad, world, camera);
        } else if (const auto* line = std::get_if<LineDraw>(&command->shape)) {
            DrawLine(list, *line, world, camera);
        } else {
            const MeshDraw& mesh = std::get<MeshDraw>(command->shape);
            const Affine2 toPixels = world ? camera.WorldToScreen() : Affine2::Identity();
            _vertices.clear();
            for (const MeshVertex& v : list.MeshVertices(mesh)) {
                const Vector2 p = toPixels.Apply(v.position);
                _vertices.push_back({{p.x, p.y}, ToSdl(v.color), {0, 0}});
            }
            const std::span<const int> indices = list.MeshIndices(mesh);
            // The indices count from the mesh's own first vertex, which works because _vertices
            // holds this mesh alone.
            _indices.assign(indices.begin(), indices.end());
            DrawTriangles(nullptr, _indices);
        }
    }
}

void SdlRenderer::DrawQuad(const QuadDraw& quad, bool worldSpace, const Camera& camera) {
    SDL_Texture* texture = nullptr;
    if (quad.texture) {
        texture = SdlRenderDevice::ToSdl(quad.texture->BackendFor(_device));
        // Further down a null texture means a solid quad, so going on would paint a plain
        // rectangle in place of the picture.
        if (texture == nullptr)
            return;
    }
    const Affine2 toPixels = worldSpace ? camera.WorldToScreen() * quad.transform : quad.transform;
    const Rect& l = quad.local;
    // The texture's top edge is the local rectangle's top: max y in world space, min y on screen.
    const Vector2 topLeft = worldSpace ? Vector2(l.x, l.y + l.height) : Vector2(l.x, l.y);
    const Vector2 topRight = topLeft + Vector2(l.width, 0);
    const Vector2 bottomLeft = topLeft + Vector2(0, worldSpace ? -l.height : l.height);
    // With a camera that shows 100 pixels a unit and flips y, a local rectangle of (0, 0, 2, 1)
    // gives u = (200, 0) and v = (0, 100): v runs down the screen in both spaces.
    ScreenQuad screen{toPixels.Apply(topLeft), toPixels.Apply(topRight) - toPixels.Apply(topLeft),
                      toPixels.Apply(bottomLeft) - toPixels.Apply(topLeft)};
    const SDL_Color tint = ToSdl(quad.tint);
    if (tint.a == 0)
        return;

    // A solid quad divides by 1, which keeps the texture coordinates finite though nothing samples
    // them.
    const float texW = quad.texture ? float(quad.texture->Width()) : 1,
                texH = quad.texture ? float(quad.texture->Height()) : 1;
    // Takes fractions of the whole quad, not of its filled part. With a source 16 wide at x 32 in
    // a texture 64 wide, s = 0.5 gives the texture coordinate (32 + 8) / 64 = 0.625.
    auto vertex = [&](float s, float t) {
        const Vector2 p = screen.At(s, t);
        return SDL_Vertex{{p.x, p.y},
                          tint,
                          {(quad.source.x + s * quad.source.width) / texW,
                           (quad.source.y + t * quad.source.height) / texH}};
    };

    _vertices.clear();
    if (quad.fill.method == FillMethod::Radial360) {
        const std::vector<Vector2> polygon = quad.fill.RadialPolygon();
        if (polygon.size() < 3)
            return;
        _indices.clear();
        for (const Vector2& uv : polygon)
            _vertices.push_back(vertex(uv.x, uv.y));
        // A fan around the first point: five points give 0 1 2, 0 2 3 and 0 3 4. This covers the
        // polygon correctly only while all of it can be seen in a straight line from that point.
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
            _indices.insert(_indices.end(), {0, i, i + 1});
        DrawTriangles(texture, _indices);
        return;
    }

    Rect uv = quad.fill.VisibleUv();
    if (uv.width <= 0 || uv.height <= 0)
        return;
    // Whole source texels for the copy calls; the shown part of the quad follows the rounding.
    SDL_Rect source{static_cast<int>(std::round(quad.source.x + uv.x * quad.source.width)),
                    static_cast<int>(std::round(quad.source.y + uv.y * quad.source.height)), 0, 0};
    // Both edges are rounded and the size is their difference, so two pieces that meet in the
    // texture still meet after rounding.
    source.w = static_cast<int>(std::round(quad.source.x + (uv.x + uv.width) * quad.source.width)) - source.x;
    source.h =
        static_cast<int>(std::round(quad.source.y + (uv.y + uv.height) * quad.source.height)) - source.y;
    if (texture != nullptr) {
        // A fill that rounds to less than one texel shows nothing.
        if (source.w <= 0 || source.h <= 0)
            return;
        if (quad.source.width > 0 && quad.source.height > 0) {
            // Ten texels filled to 0.33 copy 3 of them, so the quad shows 0.3 of its width;
            // keeping 0.33 would stretch the three texels.
            uv = {(source.x - quad.source.x) / quad.source.width,
                  (source.y - quad.source.y) / quad.source.height, source.w / quad.source.width,
                  source.h / quad.source.height};
        }
    }
    const ScreenQuad shown{screen.At(uv.x, uv.y), screen.u * uv.width, screen.v * uv.height};
    const float lu = shown.u.Magnitude(), lv = shown.v.Magnitude();
    // Such a short side has no dependable direction to take an angle from.
    if (lu < 1e-4f || lv < 1e-4f)
        return;
    // The signs matter: a quad turned by 180 degrees or mirrored also has level edges, but it
    // needs the turning path below.
    const bool axisAligned =
        std::abs(shown.u.y) < 1e-3f && std::abs(shown.v.x) < 1e-3f && shown.u.x > 0 && shown.v.y > 0;
    // The dot product is lu * lv times the cosine of the angle between the edges, so scaling the
    // limit by both lengths makes it a limit on the angle, about 0.06 degrees off square at any
    // size.
    const bool orthogonal = std::abs(Dot(shown.u, shown.v)) < 1e-3f * lu * lv;

    // Solid quads go on to the triangles even when square, as the copy calls need a texture.
    if (texture != nullptr && (axisAligned || orthogonal)) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // A software renderer copies an unblended picture several times faster than it blends one.
        SDL_SetTextureBlendMode(texture, axisAligned && tint.a == 255 && quad.texture->Opaque()
                                             ? SDL_BLENDMODE_NONE
                                             : SDL_BLENDMODE_BLEND);
        if (axisAligned) {
            // Whole pixels from rounded edges: the software renderer truncates position and size apart,
            // which opens one-pixel seams between the pieces of a sliced image.
            const float left = std::round(shown.origin.x), top = std::round(shown.origin.y);
            // Neighbours from 10.4 to 20.6 and from 20.6 to 30.2 become 10 to 21 and 21 to 30,
            // with no gap or overlap.
            const SDL_FRect dst{left, top, std::round(shown.origin.x + shown.u.x) - left,
                                std::round(shown.origin.y + shown.v.y) - top};
            if (dst.w > 0 && dst.h > 0)
                SDL_RenderCopyF(_target, texture, &source, &dst);
            return;
        }
        // Rotate around the centre; a mirrored quad is a vertical flip before the rotation.
        const Vector2 centre = shown.At(0.5f, 0.5f);
        const SDL_FRect dst{centre.x - lu / 2, centre.y - lv / 2, lu, lv};
        // With y pointing down, a positive angle is clockwise, which is how SDL_RenderCopyExF
        // counts: u = (0, 50) gives 90.
        const double degrees = std::atan2(shown.u.y, shown.u.x) * 180.0 / PI;
        // The cross product of the edges is negative when they run the other way round. A
        // left-right mirror has u = (-1, 0) and v = (0, 1), which gives -1 and 180 degrees; a
        // vertical flip turned by 180 is that same mirror.
        const bool mirrored = shown.u.x * shown.v.y - shown.u.y * shown.v.x < 0;
        // False means no turned copy could be drawn, and SDL then turns the picture directly
        // below.
        if (_turnedCopies &&
            _turnedCopies->Draw(quad.texture, *texture, source, centre, {lu, lv}, degrees, mirrored, tint))
            return;
        SDL_RenderCopyExF(_target, texture, &source, &dst, degrees, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    for (auto [s, t] : {std::pair{uv.x, uv.y},
                        {uv.x + uv.width, uv.y},
                        {uv.x + uv.width, uv.y + uv.height},
                        {uv.x, uv.y + uv.height}}) {
        _vertices.push_back(vertex(s, t));
    }
    // The corners run round the quad from the top left, so both triangles share the diagonal from
    // 0 to 2.
    _indices.assign({0, 1, 2, 0, 2, 3});
    DrawTriangles(texture, _indices);
}

void SdlRenderer::DrawLine(const DrawList& list, const LineDraw& line, bool worldSpace,
                           const Camera& camera) {
    _points.clear();
    const Affine2 toPixels = worldSpace ? camera.WorldToScreen() : Affine2::Identity();
    for (const Vector2& p : list.LinePoints(line))
        _points.push_back(toPixels.Apply(p));
    _lineMesh.Build(_points, worldSpace ? line.width * camera.PixelsPerUnit() : line.width, line.color,
                    _lineFeather);
    _vertices.clear();
    for (const MeshVertex& v : _lineMesh.Vertices()) {
        _vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {0, 0}});
    }
    DrawTriangles(nullptr, _lineMesh.Indices());
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, const std::vector<int>& indices) {
    if (_vertices.empty())
        return;
    // The tint travels in the vertex colours here; clear what a copy call left on the texture.
    if (texture != nullptr) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    if (SDL_RenderGeometry(_target, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0 &&
        !_geometryFailureReported) {
        // Reported once for the life of the renderer, since a lasting failure would otherwise log
        // for each shape of each frame.
        _geometryFailureReported = true;
        Log::Error(Format("<b>[Renderer]</b> Cannot draw triangles: {0}", SDL_GetError()));
    }
}

}  // namespace Korvel::Engine
