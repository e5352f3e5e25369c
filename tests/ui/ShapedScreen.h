#pragma once

#include "engine/image/PngWriter.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/locale/Localization.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "ui/ScreenTestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::UI::Testing {

// A screen of the game: a phone, a tablet or a desktop window, and how the canvas scales on it (the game
// matches the height; matching the width makes a landscape canvas short, the hardest case).
struct ScreenShape {
    const char* name;
    Engine::Vector2Int size;
    float matchWidthOrHeight = 1;
};
inline const std::vector<ScreenShape>& ScreenShapes() {
    static const std::vector<ScreenShape> shapes{{"phone", {540, 1170}},
                                                 {"tablet", {768, 1024}},
                                                 {"desktop", {1280, 720}},
                                                 {"desktop_width_matched", {1280, 720}, 0}};
    return shapes;
}

// Counts the taps that reach a tile of the world under the screens.
class TapCounter final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEventData&) override { ++taps; }
    int taps = 0;
};

// A screen with the game's canvas scaled from the 1080 x 1920 reference, English terms, and a tile of the
// world in the middle under it.
class ShapedScreen {
public:
    explicit ShapedScreen(const ScreenShape& shape) : screen(shape.size) {
        Engine::Canvas& canvas = *screen.canvas->GameObject().GetComponent<Engine::Canvas>();
        canvas.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        canvas.SetMatchWidthOrHeight(shape.matchWidthOrHeight);
        canvas.RefreshLayout();
        screen.scene.graphics.SetTerms(&terms);
        Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
        Engine::GameObject& tile = Engine::GameObject::Create("Tile");
        tile.AddComponent<Engine::BoxCollider2D>().SetSize({4, 4});
        tiles = &tile.AddComponent<TapCounter>();
    }

    Engine::Transform& Canvas() { return *screen.canvas; }
    Engine::Vector2 Centre() const {
        return {screen.scene.target->Size().x / 2.0f, screen.scene.target->Size().y / 2.0f};
    }
    // Whether the element's corners all lie on the screen.
    bool OnScreen(const Engine::RectTransform& element) const {
        for (const Engine::Vector3& corner : element.GetWorldCorners()) {
            if (corner.x < -0.5f || corner.y < -0.5f || corner.x > screen.scene.target->Size().x + 0.5f ||
                corner.y > screen.scene.target->Size().y + 0.5f)
                return false;
        }
        return true;
    }
    // Draws a frame; with KORVEL_SCREENSHOT_DIR set, saves it there for a look.
    Engine::Image Shot(const std::string& name) {
        Engine::Image frame = screen.scene.Frame();
        if (const char* folder = std::getenv("KORVEL_SCREENSHOT_DIR"))
            Engine::PngWriter::Write(frame, std::filesystem::path(folder) / (name + ".png"));
        return frame;
    }

    Engine::Localization terms{Engine::Localization::DefaultFolder(), "en"};
    ScreenTestScene screen;
    TapCounter* tiles = nullptr;
};

}  // namespace Korvel::UI::Testing
