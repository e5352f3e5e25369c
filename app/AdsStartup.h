#pragma once

#include "app/AdsPlatform.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <memory>
#include <optional>

namespace Korvel::Engine {
class Application;
class DeviceFacts;
class Scene;
class Transform;
}  // namespace Korvel::Engine
namespace Korvel::UI::Popup {
class DataProtectionPopup;
}

namespace Korvel::App {

class SceneContext;

// The advertising layer of one run. Made after the application has opened and before its first scene
// (after the NetworkStartup, whose request layer the ad manager uses), it installs what the ad manager
// reaches without a container: the platform's device source and ads SDK. The start scene then calls
// BuildStart. Destroy it only after the application: the ad manager's SDK wrapper uses the SDK until
// the frame loop is gone.
class AdsStartup {
public:
    AdsStartup(Engine::Application& application, std::unique_ptr<AdsPlatform> platform);
    ~AdsStartup();
    AdsStartup(const AdsStartup&) = delete;
    AdsStartup& operator=(const AdsStartup&) = delete;

    // The live one, for the start scene's builder; null in runs without ads (--ads=none).
    static AdsStartup* Current();

    // Called with the data protection popup once it is built.
    using PopupBuilt = std::function<void(UI::Popup::DataProtectionPopup&)>;

    // Starts the ad manager and its singletons, hands its advertising events to analytics, puts the
    // simulator's screen over every scene and connects the consent flow to a data protection popup on
    // the start scene's canvas for the scene's life. The popup, hidden at first, is built after the first
    // frame (or at once, should the consent flow show it sooner); `built` then completes its wiring.
    // False while shutting down (no popup comes).
    bool BuildStart(SceneContext& context, Engine::Transform& canvas, PopupBuilt built);

private:
    Engine::Application& _application;
    std::unique_ptr<Engine::DeviceFacts> _facts;
    std::unique_ptr<AdsPlatform> _platform;
    Engine::Connection _adsEvents;
};

}  // namespace Korvel::App
