#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fill.h"

#include <memory>
#include <vector>

namespace Korvel::Engine {

class Texture;

// What drawables see while the render pass walks a frame: the draw list, the camera and the target's
// size, and the scopes the walk is inside of. A canvas scope gives UI elements their sort keys, in
// hierarchy order, on a layer above every world layer; group scopes multiply opacity and can make
// everything inside them transparent to pointers.
//
// Canvas space is the screen in pixels with the origin at the bottom-left corner and y up (where UI
// rectangles' world corners lie); the target's pixels have y down.
class RenderFrame {
public:
    // Canvas layers start here, so world sorting layers stay below UI_LAYER.
    static constexpr int UI_LAYER = 1000;
    // Above every canvas: debug overlays.
    static constexpr int OVERLAY_LAYER = 1 << 20;

    RenderFrame(DrawList& list, const Camera& camera, Vector2Int targetSize);

    DrawList& List() { return _list; }
    const Camera& GetCamera() const { return _camera; }
    Vector2Int TargetSize() const { return _targetSize; }

    void PushCanvas(int sortingOrder, float scaleFactor);
    void PopCanvas();
    bool InCanvas() const { return !_canvases.empty(); }
    // Canvas pixels per UI unit of the innermost canvas (1 outside canvases).
    float CanvasScale() const;
    // The next key of the innermost canvas; call only InCanvas().
    SortKey NextUiKey();

    // ignoreParentGroups starts afresh instead of combining with the enclosing groups.
    void PushGroup(float alpha, bool blocksRaycasts, bool ignoreParentGroups);
    void PopGroup();
    float GroupAlpha() const { return _groups.empty() ? 1.0f : _groups.back().alpha; }
    bool GroupBlocksRaycasts() const { return _groups.empty() || _groups.back().blocksRaycasts; }

    Affine2 CanvasToTarget() const;
    // A textured (or, without texture, solid) quad over `localRect` (y up), placed by localToTarget.
    // Unrotated quads are snapped to whole pixels, which keeps text sharp and sliced pieces seamless.
    void AddUiQuad(const Affine2& localToTarget, const Rect& localRect,
                   std::shared_ptr<const Texture> texture, Rect source, Color tint, SortKey key,
                   Fill fill = {});

private:
    struct CanvasScope {
        int layer;
        float scale;
        int nextOrder;
    };
    struct GroupScope {
        float alpha;
        bool blocksRaycasts;
    };

    DrawList& _list;
    const Camera& _camera;
    Vector2Int _targetSize;
    std::vector<CanvasScope> _canvases;
    std::vector<GroupScope> _groups;
};

}  // namespace Korvel::Engine
