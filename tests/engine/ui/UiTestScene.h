/*
 * Runs the engine without a window and lets tests look at what it draws. Frame steps the driver
 * once and reads the pixels back from the software target, so changes to the UI show up in the
 * next frame taken.
 */
#pragma once

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPass.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Korvel::Engine::Testing {

// A runtime stepped headless that draws into a software target, with helpers to build UI.
class UiTestScene {
public:
    explicit UiTestScene(Vector2Int size) { Resize(size); }

    void Resize(Vector2Int size) {
        // Assigning the new target destroys the old one together with its renderer, so the pass
        // must be given the new renderer before the next frame.
        target = SoftwareTarget::Create(size);
        pass.SetTarget(&target->GetRenderer(), false);
    }
    Image Frame() {
        driver.Step();
        return target->ReadPixels();
    }

    // A screen-space canvas drawing at one pixel per UI unit unless a reference resolution is given.
    Canvas& MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        GameObject& object = GameObject::Create<RectTransform>(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
        canvas.SetSortingOrder(sortingOrder);
        // Lays the canvas out at once, so that a test can use it before the first frame.
        canvas.RefreshLayout();
        return canvas;
    }
    static RectTransform& Element(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 pivot, Vector2 position, Vector2 size) {
        GameObject& object = GameObject::Create<RectTransform>(name, &parent);
        // The cast holds because the object was created with a RectTransform as its transform.
        auto& rect = static_cast<RectTransform&>(object.Transform());
        rect.Configure(anchorMin, anchorMax, pivot, position, size);
        return rect;
    }

    Graphics graphics{std::make_unique<SdlFontLoader>()};
    // Declared before pass and driver, which are constructed from it.
    Runtime runtime;
    RenderPass pass{runtime, graphics};
    HeadlessDriver driver{runtime};
    std::unique_ptr<SoftwareTarget> target;
};

}  // namespace Korvel::Engine::Testing
