/*
 * Shows or hides the banner through AdsManager and raises an event for the scene after each
 * request.
 */
#include "ads/manager/Banner.h"

#include "ads/manager/AdsManager.h"
#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Ads {

void Banner::ShowBanner() {
    // A missing level number reads as 0 and ends here, before a banner already showing is touched.
    if (Engine::StoredSettings::GetInt(_prefsProperty, 0) < 1) {
        return;
    }
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr) {
        return;
    }
    const bool reachable = AdsManager::IsNetworkReachable();
    // Goes through HideBanner so that _bannerIsHidden is raised as well.
    if (!reachable && manager->BannerIsShowed()) {
        HideBanner();
    }
    if (!reachable) {
        return;
    }
    Engine::Log::Info("<b>[Banner]:</b> Banner is shown!");
    manager->ShowBannerClick();
    _bannerIsShown.Invoke();
}

void Banner::HideBanner() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr) {
        return;
    }
    Engine::Log::Info("<b>[Banner]:</b> Banner is hidden!");
    manager->HideBannerClick();
    _bannerIsHidden.Invoke();
}

}  // namespace Korvel::Ads
