/*
 * Ties the ads layer to the application's run and to the start scene. The constructor installs the
 * device source factory and publishes the instance; BuildStart then brings up the ad singletons
 * and connects the consent signals to a popup that is built lazily. The popup's state belongs to
 * the scene context, while the analytics listener belongs to this object and so outlasts one
 * scene.
 */
#include "app/AdsStartup.h"

#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "ads/manager/VexaEventAnalyticsLog.h"
#include "ads/simulator/SimulatorScreen.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/LinkOpener.h"
#include "engine/objects/GameObject.h"
#include "engine/sdl/Application.h"
#include "engine/sdl/SdlDisplay.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/DataProtectionPopupView.h"

#include <functional>
#include <memory>
#include <utility>

namespace Korvel::App {
namespace {

// Set by the constructor and cleared by the destructor, which leaves room for one live instance at
// a time.
AdsStartup* g_current = nullptr;

// The consent popup, built on first need. It closes once per opening: the online acceptance raises both
// ConsentAccepted and HideConsent, the offline one only ConsentAccepted, and either must take it away.
struct ConsentPopupState {
    std::function<UI::Popup::DataProtectionPopup&()> build;
    UI::Popup::DataProtectionPopup* popup = nullptr;
    bool open = false;

    UI::Popup::DataProtectionPopup& Popup() {
        // Both the deferred build and Open come through here, so whichever runs first builds the
        // popup and the other reuses it.
        if (popup == nullptr)
            popup = &build();
        return *popup;
    }
    void Open() {
        if (!open) {
            open = true;
            // Clears any waiting state left from an earlier opening before the popup shows again.
            Popup().SetWaiting(false);
            Popup().ShowPopup();
        }
    }
    void Close() {
        // Only Open sets the flag, and it builds the popup too, so the pointer can be used here
        // without a null check. A second Close does nothing.
        if (open) {
            open = false;
            popup->ClosePopup();
        }
    }
};

}  // namespace

AdsStartup::AdsStartup(Engine::Application& application, std::unique_ptr<AdsPlatform> platform)
    : _application(application),
      _facts(
          std::make_unique<Engine::DeviceFacts>(application.DataFolder(), Engine::SdlDisplay::ReadScreen())),
      _platform(std::move(platform)) {
    // The factory captures raw pointers to objects this instance owns, which is why the destructor
    // removes it before the members go.
    Ads::DeviceDataManager::SetSourceFactory(
        [facts = _facts.get(), platform = _platform.get()] { return platform->MakeDeviceSource(*facts); });
    g_current = this;
}

AdsStartup::~AdsStartup() {
    g_current = nullptr;
    Ads::DeviceDataManager::SetSourceFactory(nullptr);
}

AdsStartup* AdsStartup::Current() {
    return g_current;
}

bool AdsStartup::BuildStart(SceneContext& context, Engine::Transform& canvas, PopupBuilt built) {
    if (Ads::VexaSimulator* simulator = _platform->Simulator()) {
        Ads::SimulatorScreen::Create(*simulator);
    }
    Ads::ConsentManager* consent = Ads::ConsentManager::Instance();
    Ads::AdsTimer::Instance();  // the interstitial pacing counts from the first scene
    Ads::AdsManager* manager = Ads::AdsManager::Instance();
    if (consent == nullptr || manager == nullptr) {
        return false;  // shutting down
    }
    // The connection survives the scene, so a later BuildStart must not add a second listener, or
    // each event would be logged twice.
    if (!_adsEvents.IsConnected()) {
        auto& log = manager->GameObject().AddComponent<Ads::VexaEventAnalyticsLog>();
        _adsEvents = manager->VexaEvent().AddListener([&log](const VexaSdk::VexaEvent& e) { log.Log(e); });
    }

    auto state = std::make_shared<ConsentPopupState>();
    context.Keep(state);
    // The lambda refers to the scene's context and canvas directly, as the state that stores it is
    // kept by that context. It does not capture the state itself, which would make a cycle of
    // shared pointers.
    state->build = [&context, &canvas, consent, built = std::move(built)]() -> UI::Popup::DataProtectionPopup& {
        UI::Popup::DataProtectionPopup& popup = *UI::Popup::DataProtectionPopupView::Create(canvas).popup;
        auto links = std::make_shared<Engine::LinkOpener>();
        context.Keep(links);
        popup.Constructor(*links);
        SceneKit::Connect(context, popup.Accept, [consent] { consent->GrantConsent(); });
        built(popup);
        return popup;
    };
    SceneKit::Connect(context, consent->ShowConsent(), [state] { state->Open(); });
    SceneKit::Connect(context, consent->HideConsent(), [state] { state->Close(); });
    SceneKit::Connect(context, consent->ConsentAccepted(), [state] { state->Close(); });
    // A third of the start scene's building, for a popup the first frame does not show.
    _application.AfterFirstFrame([weak = std::weak_ptr<ConsentPopupState>(state)] {
        // The state may be gone by the time this runs; then nothing is built.
        if (const std::shared_ptr<ConsentPopupState> kept = weak.lock())
            kept->Popup();
    });
    return true;
}

}  // namespace Korvel::App
