#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

#include <string>

namespace Korvel::Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UiImage;
}  // namespace Korvel::Engine

namespace Korvel::Ads {

class VexaSimulator;

// What the desktop simulator shows: while an ad plays, a full-screen test advertisement over every
// scene (a dark backdrop that swallows every tap, its kind, its placement, the seconds left and a close
// control that works once the simulator allows it), and while the banner is up, a strip at the bottom or
// the top of the screen. It lives on its own canvas on an object that survives scene loads and follows
// the simulator in Update, which keeps running while the ad holds the game's time still.
class SimulatorScreen final : public Engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "Ads Simulator Screen";
    // Above every canvas of the game's scenes.
    static constexpr int SORTING_ORDER = 30000;
    static constexpr float BANNER_HEIGHT = 150;
    // The names tests and scripts tap.
    static constexpr const char* CLOSE_NAME = "Test Ad Close";
    static constexpr const char* BANNER_NAME = "Test Banner";

    // Makes the screen for the simulator, once per runtime: a second call returns the first screen. The
    // simulator must outlive the screen.
    static SimulatorScreen& Create(VexaSimulator& simulator);

    explicit SimulatorScreen(VexaSimulator& simulator) : _simulator(simulator) {}

protected:
    // Builds the canvas and its parts under this object; the parts start hidden.
    void Awake() override;
    // Shows, hides and labels the parts after the simulator's state; never changes that state.
    void Update() override;

private:
    void BuildAd(Engine::RectTransform& canvas);
    void BuildBanner(Engine::RectTransform& canvas);
    void ShowAd();
    void ShowBanner();

    VexaSimulator& _simulator;
    Engine::GameObject* _ad = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _placement = nullptr;
    Engine::Text* _countdown = nullptr;
    Engine::Button* _close = nullptr;
    Engine::UiImage* _closeFace = nullptr;
    Engine::Text* _closeLabel = nullptr;
    Engine::GameObject* _banner = nullptr;
    Engine::RectTransform* _bannerRect = nullptr;
    Engine::Text* _bannerLabel = nullptr;
    Engine::Connection _closeClick;
};

}  // namespace Korvel::Ads
