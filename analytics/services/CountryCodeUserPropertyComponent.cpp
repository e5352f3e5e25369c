/*
 * Fetches a geolocation record over HTTP inside a routine and hands on its country code. GetValue
 * sends the request and waits until the callback has stored a response in the shared Exchange,
 * then drops failed, empty and unreadable answers. The result callback therefore runs at most
 * once, as the last step.
 */
#include "analytics/services/CountryCodeUserPropertyComponent.h"

#include "engine/log/Log.h"
#include "engine/net/IHttpClient.h"
#include "engine/routines/WaitCondition.h"

#include <memory>

namespace Korvel::Analytics {
namespace {

// The exchange, shared with the client's callback so that a routine stopped mid-wait leaves nothing
// dangling; the request is aborted then.
struct Exchange {
    Engine::HttpHandle handle;
    std::optional<Engine::HttpResponse> response;

    ~Exchange() { handle.Abort(); }
};

}  // namespace

std::optional<CountryCodeUserPropertyComponent::Data> CountryCodeUserPropertyComponent::ParseData(
    std::string_view body) {
    return IpGeolocationRecord::Parse(body);
}

Engine::Routine CountryCodeUserPropertyComponent::GetValue(std::function<void(std::string)> result) {
    if (_http == nullptr) {
        Engine::Log::Error("<b>[CountryCodeUserPropertyComponent]:</b> No HTTP client was injected");
        co_return;
    }
    auto exchange = std::make_shared<Exchange>();
    std::weak_ptr<Exchange> weak = exchange;
    // The callback holds only a weak pointer: a strong one would let the pending request keep its
    // own Exchange alive, so stopping the routine would no longer abort it.
    exchange->handle =
        _http->Send(Engine::HttpRequest::Get(_url), [weak](const Engine::HttpResponse& response) {
            if (auto alive = weak.lock()) {
                alive->response = response;
            }
        });
    auto answered = Engine::Until([exchange] { return exchange->response.has_value(); });
    co_await answered;

    const Engine::HttpResponse& response = *exchange->response;
    if (response.isNetworkError || response.isAborted) {
        Engine::Log::Info("Request error: " + response.error);
        co_return;
    }
    // An empty body ends the routine without a log line, unlike the two failures around it.
    if (response.body.empty()) {
        co_return;
    }
    std::optional<Data> data = ParseData(response.body);
    if (!data) {
        Engine::Log::Info("Parse error");
        co_return;
    }
    // A body of "{}" still parses, so result then receives an empty string.
    result(data->countryCode);
}

}  // namespace Korvel::Analytics
