/*
 * Runs once per frame from the Render hook: it rebuilds a draw list by walking the scenes, then
 * decides whether that list has to reach the target. Two lists alternate, so a presenting target
 * can compare the new frame with the one last shown. _drawn carries the outcome of one frame into
 * the next one's choice of slot, and _scopes is a single stack shared by the whole recursive walk.
 */
#include "engine/render/RenderPass.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/IDrawable.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneSet.h"

#include <algorithm>
#include <vector>

namespace Korvel::Engine {

RenderPass::RenderPass(Runtime& runtime, Graphics& graphics) : _runtime(runtime), _graphics(graphics) {
    _hook = runtime.AddFrameHook(FramePhase::Render, [this] { Render(); });
}

RenderPass::~RenderPass() = default;

void RenderPass::SetTarget(Renderer* target, bool present) {
    _target = target;
    _present = present;
    // Whatever was presented before went to another target, so the comparison must not skip the
    // first frame here.
    _invalid = true;
    // Layout in this frame's LateUpdate already sees the new size.
    if (_target) {
        const Vector2Int output = _target->OutputSize();
        _graphics.GetScreen().SetSize(output.x, output.y);
    }
}

void RenderPass::Render() {
    Screen& screen = _graphics.GetScreen();
    if (_target) {
        const Vector2Int output = _target->OutputSize();
        screen.SetSize(output.x, output.y);
    }
    const CameraComponent* main = CameraComponent::Main();
    // Without a target the screen may still be 0 by 0; the camera gets at least one pixel each
    // way.
    const Vector2Int size{std::max(screen.Width(), 1), std::max(screen.Height(), 1)};
    const Camera camera = main ? main->GetCamera() : Camera(CameraComponent::DEFAULT_ORTHOGRAPHIC_SIZE, size);
    // The last presented list stays in the other slot; without presenting there is nothing to compare.
    if (!_present || _drawn)
        _current = 1 - _current;
    _drawn = false;
    DrawList& list = _lists[_current];
    list.Clear();
    RenderFrame frame(list, camera, camera.TargetSize());
    _runtime.Scenes().ForEachScene([&](Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            Visit(scene.GetRoot(i), frame);
    });
    _overlays.Invoke(frame);
    if (!_target)
        return;
    const Color background = main ? main->BackgroundColor() : Color::Black();
    // Returning here leaves the stored camera, background and other list describing what is on
    // screen.
    if (_present && !_invalid && camera == _presentedCamera && background == _presentedBackground &&
        list == _lists[1 - _current])
        return;
    _target->Clear(background);
    _target->Draw(list, camera);
    if (_present)
        _target->Present();
    _drawn = true;
    _invalid = false;
    _presentedCamera = camera;
    _presentedBackground = background;
}

// An inactive object ends the walk for its whole subtree. Every scope of an object opens before
// its first Draw, so component order does not decide which drawables a scope covers.
void RenderPass::Visit(GameObject& object, RenderFrame& frame) {
    if (!object.ActiveInHierarchy())
        return;
    // One stack for the whole walk: no lists made per object, a disabled component is not cast.
    const std::size_t first = _scopes.size();
    object.ForEachComponent([&](Component& component) {
        if (!component.Enabled())
            return;
        if (auto* drawable = dynamic_cast<IDrawable*>(&component)) {
            drawable->BeginScope(frame);
            _scopes.push_back(drawable);
        }
    });
    const std::size_t end = _scopes.size();
    // Indices, not iterators: visiting children pushes onto the same vector and may reallocate it.
    // Each child trims the stack back to end before returning, so entries first to end - 1 remain
    // this object's own.
    for (std::size_t i = first; i < end; ++i)
        _scopes[i]->Draw(frame);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Visit(object.Child(i), frame);
    for (std::size_t i = end; i > first; --i)
        _scopes[i - 1]->EndScope(frame);
    _scopes.resize(first);
}

}  // namespace Korvel::Engine
