/*
 * Fetches the geolocation record in one routine that replaces the stored record only when a new
 * one has been read in full. The callback drops the answer into a shared slot, Send() waits for
 * the slot to fill, and each early exit leaves _data untouched. Callers get no error flag, just
 * empty or older fields.
 */
#include "ads/network/UserIpData.h"

#include "ads/network/NetworkServices.h"
#include "ads/network/RequestLimits.h"
#include "ads/network/ServiceAddresses.h"
#include "engine/log/Log.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/IHttpClient.h"
#include "engine/routines/WaitCondition.h"

#include <memory>
#include <optional>

namespace Korvel::Ads {

UserIpData::UserIpData() : UserIpData(ServiceAddresses::Current().ipGeolocation) {}

Engine::Routine UserIpData::Send() {
    Engine::IHttpClient* http = NetworkServices::Http();
    if (http == nullptr) {
        Engine::Log::Warning("Request error: no HTTP client is installed");
        co_return;
    }
    // Shared with the callback, which may outlive this routine when the host stops it.
    auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
    Engine::HttpHandle request =
        http->Send(RequestLimits::Bounded(Engine::HttpRequest::Get(URL)),
                   [answer](const Engine::HttpResponse& received) { *answer = received; });
    auto answered = Engine::Until([answer] { return answer->has_value(); });
    // There is no watchdog here: the wait lasts until the callback runs, and the 10-second timeout
    // set by Bounded limits the transfer.
    co_await answered;
    const Engine::HttpResponse& received = **answer;
    if (received.isNetworkError || received.isAborted) {
        Engine::Log::Warning("Request error: " + received.error);
        co_return;
    }
    if (received.body.empty()) {
        co_return;
    }
    // A record with a mistyped member is refused whole, as every answer of the request layer is.
    std::string problem;
    std::optional<Data> data = Data::Parse(received.body, &problem);
    if (!data) {
        problem = "not a JSON object";
    }
    // Tested apart from the missing record, because Parse can return a record and still report a
    // problem.
    if (!problem.empty()) {
        Engine::Log::Warning("<b>[UserIpData]</b> Unreadable answer: " + problem);
        co_return;
    }
    _data = std::move(*data);
}

}  // namespace Korvel::Ads
