/*
 * Starts a GET and then checks once per frame whether the callback or the watchdog has ended it.
 * Both outcomes, and a missing client, go through Finish, which stores the response and sets the
 * flag that the loop waits on.
 */
#include "ads/network/CheckInternetConnectionRequest.h"

#include "ads/network/FailureText.h"
#include "ads/network/NetworkServices.h"
#include "ads/network/RequestLimits.h"
#include "ads/network/ServiceAddresses.h"
#include "ads/network/Watchdog.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/IHttpClient.h"
#include "engine/routines/Wait.h"

namespace Korvel::Ads {
CheckInternetConnectionRequest::CheckInternetConnectionRequest()
    : CheckInternetConnectionRequest(ServiceAddresses::Current().probe) {}

Engine::Routine CheckInternetConnectionRequest::Send() {
    co_await Request::Send();
    _isComplete = false;
    Engine::IHttpClient* http = NetworkServices::Http();
    if (http == nullptr) {
        Engine::Log::Warning("No HTTP client is installed");
        Finish(false);
        co_return;
    }
    // The callback captures this, so it first checks a token that expires with the object; an
    // answer arriving after destruction is dropped.
    std::weak_ptr<char> alive = _alive;
    _promise = http->Send(RequestLimits::Bounded(Engine::HttpRequest::Get(_url)),
                          [this, alive](const Engine::HttpResponse& answer) {
                              if (!alive.expired()) {
                                  OnResult(answer);
                              }
                          });
    Watchdog watchdog{std::string(ClassName())};
    while (!_isComplete) {
        if (watchdog.HasFired()) {
            // Abort must come before Finish, which replaces the handle and with it the means to
            // end the exchange.
            _promise.Abort();
            Finish(false);
            break;
        }
        co_await Engine::NextFrame();
    }
}

void CheckInternetConnectionRequest::OnResult(const Engine::HttpResponse& answer) {
    if (_isComplete) {
        return;  // the watchdog decided
    }
    if (!answer.IsSuccess()) {
        Engine::Log::Warning(FailureText(answer));
        Finish(false);
        return;
    }
    // The body is only logged; a successful answer with an empty body still counts as reachable.
    if (!answer.body.empty()) {
        Engine::Log::Info(answer.body);
    }
    Finish(true);
}

void CheckInternetConnectionRequest::Finish(bool reachable) {
    // A failure is stored as a response too, and isError is not set, so callers must read the
    // response to learn the outcome.
    _response.emplace(reachable);
    _isComplete = true;
    _promise = {};
}

}  // namespace Korvel::Ads
