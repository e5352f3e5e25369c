#pragma once

#include "engine/loop/HookList.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <vector>

namespace Korvel::Engine {

class GameObject;
class Graphics;
class IDrawable;
class RenderFrame;
class Renderer;
class Runtime;

// The frame's drawing, a hook in the Render phase: it keeps the screen's size equal to the target's,
// walks the loaded scenes and the persistent scene in hierarchy order (see IDrawable) to fill the draw
// list, adds the overlays, and draws the list through the renderer with the main camera, cleared to the
// camera's background colour. Without a target it still walks, so UI elements know where they were
// drawn for hit testing, but draws nothing (headless runs). A window is drawn and presented only when
// the frame differs from the last one presented (commands, pictures, camera, background, size): a
// still screen costs the walk, not a redraw.
class RenderPass {
public:
    RenderPass(Runtime& runtime, Graphics& graphics);
    ~RenderPass();
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    // The renderer must outlive the pass or be replaced first; present for a window, not for a
    // software target. The screen takes the target's size at once.
    void SetTarget(Renderer* target, bool present);
    Renderer* Target() const { return _target; }

    // Called after the scenes, every frame while the handle lives (the debug console).
    Connection AddOverlay(std::function<void(RenderFrame&)> overlay) {
        return _overlays.Add(std::move(overlay));
    }

    // What the hook runs; tests may call it directly.
    void Render();
    // The commands of the last frame walked.
    const DrawList& LastDrawList() const { return _lists[_current]; }
    // Whether the last Render drew into the target (false headless, or a window's unchanged frame).
    bool LastFrameDrawn() const { return _drawn; }
    // The next frame is drawn even if unchanged (the window's contents were lost, say on exposure).
    void Invalidate() { _invalid = true; }

private:
    void Visit(GameObject& object, RenderFrame& frame);

    Runtime& _runtime;
    Graphics& _graphics;
    Renderer* _target = nullptr;
    bool _present = false;
    // This frame's commands and the last presented frame's, swapped by index to keep their storage.
    DrawList _lists[2];
    int _current = 0;
    Camera _presentedCamera;
    Color _presentedBackground;
    bool _invalid = true;
    bool _drawn = false;
    // The drawables whose scope is open on the way down the hierarchy.
    std::vector<IDrawable*> _scopes;
    HookList<RenderFrame&> _overlays;
    Connection _hook;
};

}  // namespace Korvel::Engine
