#pragma once

#include "analytics/parameters/IUserIpLookup.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"

namespace Korvel::Core {
class AsyncProcessor;
}

namespace Korvel::Ads {

// The user-IP parameter's lookup over the request layer: each lookup runs one UserIpRequest (with its
// 2-second watchdog) on a routine host that survives scene loads. The app installs it with
// Analytics::UserIpParameter::SetLookup.
class UserIpLookup final : public Analytics::IUserIpLookup {
public:
    void Lookup(Done done) override;

private:
    static Engine::Routine Run(Done done);
    Core::AsyncProcessor& Host();

    Engine::ObjectRef<Core::AsyncProcessor> _host;
};

}  // namespace Korvel::Ads
