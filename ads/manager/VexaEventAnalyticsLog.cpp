#include "ads/manager/VexaEventAnalyticsLog.h"

#include "engine/log/Log.h"

namespace Korvel::Ads {

void VexaEventAnalyticsLog::Log(const VexaSdk::VexaEvent& adsEvent) {
    if (_eventLog == nullptr) {
        Engine::Log::Warning(
            "<b>[VexaEventAnalyticsLog]</b> No analytics event log; \"" + adsEvent.name + "\" not sent",
            &GameObject());
        return;
    }
    _eventLog->EventLog(adsEvent.name, adsEvent.parameters, static_cast<int>(adsEvent.destination));
}

}  // namespace Korvel::Ads
