/*
 * Runs each lookup as a routine of its own and hands done the address, or nothing after a failure
 * or timeout.
 */
#include "ads/network/UserIpLookup.h"

#include "ads/network/UserIpRequest.h"
#include "core/components/AsyncProcessor.h"
#include "engine/objects/GameObject.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

void UserIpLookup::Lookup(Done done) {
    (void)Host().StartRoutine(Run(std::move(done)));
}

// Static, so the routine uses no UserIpLookup; request and done live in its frame across the wait.
Engine::Routine UserIpLookup::Run(Done done) {
    UserIpRequest request;
    co_await request.Send();
    done(request.Response() ? std::optional<std::string>(request.Response()->UserIp()) : std::nullopt);
}

Core::AsyncProcessor& UserIpLookup::Host() {
    // A host that is gone is made anew below.
    if (Core::AsyncProcessor* host = _host.Get()) {
        return *host;
    }
    Engine::GameObject& object = Engine::GameObject::Create("UserIpLookup");
    Engine::Object::DontDestroyOnLoad(object);
    Core::AsyncProcessor& host = object.AddComponent<Core::AsyncProcessor>();
    _host = host;
    return host;
}

}  // namespace Korvel::Ads
