#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTestScene.h"

namespace Korvel::UI::Testing {

// A screen on the real frame loop, stepped headless and drawn into a software target, with pointer
// input dispatched as the window's would be.
class ScreenTestScene {
public:
    explicit ScreenTestScene(Engine::Vector2Int size = {400, 800}) : scene(size) {
        canvas = scene.MakeCanvas().GetRectTransform();
    }

    // An element centred at a point of the canvas (pixels from the bottom-left corner), with an image
    // that catches pointers.
    Engine::RectTransform& Panel(const char* name, Engine::Vector2 centre, Engine::Vector2 size,
                                 Engine::Transform* parent = nullptr) {
        Engine::RectTransform& rect = Engine::Testing::UiTestScene::Element(
            name, parent ? *parent : *canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        rect.GameObject().AddComponent<Engine::UiImage>();
        return rect;
    }

    // A press and release at a canvas point, dispatched in the next frame.
    void Tap(Engine::Vector2 canvasPoint) {
        Engine::Vector2 pixel{canvasPoint.x, float(scene.target->Size().y) - canvasPoint.y};
        queue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                               Engine::PointerButton::Left, pixel));
        queue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left,
                                               pixel));
        scene.driver.Step();
    }
    void Frames(int count) { scene.driver.Step(count); }
    void Seconds(double seconds) { scene.driver.RunFor(seconds); }

    Engine::Testing::UiTestScene scene;
    Engine::InputQueue queue;
    Engine::InputDispatcher dispatcher{scene.runtime, queue};
    Engine::RectTransform* canvas = nullptr;
};

}  // namespace Korvel::UI::Testing
