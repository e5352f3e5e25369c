#pragma once

#include "app/SceneContext.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvel::Engine {
class CameraComponent;
class GameObject;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace Korvel::Engine
namespace Korvel::UI::Popup {
class BasePopup;
}

namespace Korvel::App {

// The plain parts every scene file makes: its camera, canvases, anchored rectangles, labels and buttons.
class SceneKit {
public:
    // The deep violet of the menu's backdrop, so that the board sits in the same scenery.
    static constexpr Engine::Color BACKGROUND = Engine::Color::FromHex(0x2A1C66);
    static constexpr Engine::Color BUTTON{0.98f, 0.72f, 0.20f, 1};
    static constexpr Engine::Color TEXT{1, 1, 1, 1};
    static constexpr Engine::Color DARK_TEXT{0.15f, 0.12f, 0.10f, 1};
    // Reaches every corner of a phone, a tablet or a 16:9 window from the rays' centre, so the rays
    // never show their ends.
    static constexpr float RAYS_LENGTH = 2400;

    static Engine::CameraComponent& MakeCamera(Engine::Scene& scene);
    // A canvas matched to the height, so that a wide desktop window keeps the phone's proportions.
    static Engine::RectTransform& MakeCanvas(Engine::Scene& scene, int order = 0);
    static Engine::GameObject& MakeRect(Engine::Transform& parent, std::string name,
                                        Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
    static Engine::Text& MakeText(Engine::Transform& parent, std::string name, Engine::Vector2 anchorMin,
                                  Engine::Vector2 anchorMax, int fontSize, std::string_view text,
                                  Engine::Color color = TEXT);
    // A coloured button with a label; the click reaches the action while the scene lives.
    static void MakeButton(SceneContext& context, Engine::Transform& parent, std::string name,
                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, std::string_view text,
                           std::function<void()> action, Engine::Text** label = nullptr);

    // The screens' scenery over the whole canvas: the gradient and light rays turning about the point at
    // (anchor, position). Make it first, so that the rest draws over it.
    static void MakeScenery(Engine::RectTransform& canvas, Engine::Vector2 anchor, Engine::Vector2 position);
    // The start splash: the scenery with the game's logo in the middle of the screen.
    static void MakeSplash(Engine::RectTransform& canvas);
    // The scenery's motion on `canvas` (the rays, the logo's bob) holds still while `popup` shows over it,
    // so that an idle screen under a popup is a still picture, which is not redrawn.
    static void HoldSceneryUnder(Engine::RectTransform& canvas, UI::Popup::BasePopup& popup);
    // The same for a cover that answers itself whether it shows (a popup built later: the scenery finds
    // its covers when it starts, so they are made with the screen).
    static void HoldSceneryUnder(Engine::RectTransform& canvas, std::function<bool()> shown);

    // Keeps a connection for the scene's life.
    template <class TEvent, class TListener>
    static void Connect(SceneContext& context, TEvent& event, TListener listener) {
        context.Keep(std::make_shared<Engine::Connection>(event.AddListener(std::move(listener))));
    }
};

}  // namespace Korvel::App
