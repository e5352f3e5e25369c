#pragma once

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/VexaEvent.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"

namespace VexaSdk {
class VexaNetwork;
}

namespace Korvel::Ads {

// Raises every advertising event of the SDK wrapper in use, both those the SDK forwards and the
// wrapper's own readiness events, for the scene to carry to analytics.
class AdsEventRelay {
public:
    // One wrapper at a time: the one listened to is forgotten before it is dropped or replaced.
    void Listen(VexaSdk::VexaNetwork& ads);
    void Forget(VexaSdk::VexaNetwork& ads);
    void Raise(const VexaSdk::VexaEvent& adsEvent) { _vexaEvent.Invoke(adsEvent); }

    Engine::Event<const VexaSdk::VexaEvent&>& VexaEvent() { return _vexaEvent; }

private:
    Engine::Event<const VexaSdk::VexaEvent&> _vexaEvent;
    Engine::Connection _adsEventListener;
};

}  // namespace Korvel::Ads
