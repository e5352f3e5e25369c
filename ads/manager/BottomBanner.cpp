/*
 * Passes show and hide requests on to the wrapper; one made while the wrapper is null is not
 * replayed, so the caller must ask again later.
 */
#include "ads/manager/BottomBanner.h"

#include "ads/manager/AdCounters.h"
#include "ads/sdk/VexaNetwork.h"

namespace Korvel::Ads {

void BottomBanner::Show() {
    _bannerIsShowed = true;
    _counters.SetBannerCount(_counters.BannerCount() + 1);
    if (VexaSdk::VexaNetwork* ads = _ads()) {
        ads->ShowBanner(PLACEMENT_BANNER);
    }
}

void BottomBanner::Hide() {
    _bannerIsShowed = false;
    if (VexaSdk::VexaNetwork* ads = _ads()) {
        ads->HideBanner();
    }
}

}  // namespace Korvel::Ads
