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

namespace Korvel::App {
namespace {

AdsStartup* g_current = nullptr;

// Closes the popup once per opening: the online acceptance raises both ConsentAccepted and HideConsent,
// the offline one only ConsentAccepted, and either must take the popup away.
struct ConsentPopupState {
    UI::Popup::DataProtectionPopup* popup = nullptr;
    bool open = false;

    void Open() {
        if (!open) {
            open = true;
            popup->SetWaiting(false);
            popup->ShowPopup();
        }
    }
    void Close() {
        if (open) {
            open = false;
            popup->ClosePopup();
        }
    }
};

}  // namespace

AdsStartup::AdsStartup(Engine::Application& application, std::unique_ptr<AdsPlatform> platform)
    : _facts(
          std::make_unique<Engine::DeviceFacts>(application.DataFolder(), Engine::SdlDisplay::ReadScreen())),
      _platform(std::move(platform)) {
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

UI::Popup::DataProtectionPopup* AdsStartup::BuildStart(SceneContext& context, Engine::Transform& canvas) {
    if (Ads::VexaSimulator* simulator = _platform->Simulator()) {
        Ads::SimulatorScreen::Create(*simulator);
    }
    Ads::ConsentManager* consent = Ads::ConsentManager::Instance();
    Ads::AdsTimer::Instance();  // the interstitial pacing counts from the first scene
    Ads::AdsManager* manager = Ads::AdsManager::Instance();
    if (consent == nullptr || manager == nullptr) {
        return nullptr;  // shutting down
    }
    if (!_adsEvents.IsConnected()) {
        auto& log = manager->GameObject().AddComponent<Ads::VexaEventAnalyticsLog>();
        _adsEvents = manager->VexaEvent().AddListener([&log](const VexaSdk::VexaEvent& e) { log.Log(e); });
    }

    UI::Popup::DataProtectionPopup& popup = *UI::Popup::DataProtectionPopupView::Create(canvas).popup;
    auto links = std::make_shared<Engine::LinkOpener>();
    context.Keep(links);
    popup.Constructor(*links);
    auto state = std::make_shared<ConsentPopupState>(ConsentPopupState{&popup});
    context.Keep(state);
    SceneKit::Connect(context, consent->ShowConsent(), [state] { state->Open(); });
    SceneKit::Connect(context, consent->HideConsent(), [state] { state->Close(); });
    SceneKit::Connect(context, consent->ConsentAccepted(), [state] { state->Close(); });
    SceneKit::Connect(context, popup.Accept, [consent] { consent->GrantConsent(); });
    return &popup;
}

}  // namespace Korvel::App
