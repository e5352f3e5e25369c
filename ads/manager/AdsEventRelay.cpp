/*
 * Subscribes to the wrapper's advertising events and raises each one again, keeping the single
 * connection that Forget needs to unsubscribe.
 */
#include "ads/manager/AdsEventRelay.h"

#include "ads/sdk/VexaNetwork.h"

namespace Korvel::Ads {

void AdsEventRelay::Listen(VexaSdk::VexaNetwork& ads) {
    _adsEventListener = ads.AdsEvent().AddListener([this](const VexaSdk::VexaEvent& e) { Raise(e); });
}

void AdsEventRelay::Forget(VexaSdk::VexaNetwork& ads) {
    ads.AdsEvent().RemoveListener(_adsEventListener);
}

}  // namespace Korvel::Ads
