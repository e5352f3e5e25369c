#include "ads/network/UserIpData.h"

#include "ads/network/AnswerReader.h"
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
bool UserIpData::Data::Read(const std::string& text, Data& data, std::string& problem) {
    const std::optional<nlohmann::json> record = AnswerReader::ParseObject(text, problem);
    if (!record) {
        return false;
    }
    Data read;
    AnswerReader reader(*record);
    reader.Read("status", read.status);
    reader.Read("country", read.country);
    reader.Read("countryCode", read.countryCode);
    reader.Read("region", read.region);
    reader.Read("regionName", read.regionName);
    reader.Read("city", read.city);
    reader.Read("zip", read.zip);
    reader.Read("lat", read.lat);
    reader.Read("lon", read.lon);
    reader.Read("timezone", read.timezone);
    reader.Read("isp", read.isp);
    reader.Read("org", read.org);
    reader.Read("as", read.as);
    reader.Read("query", read.query);
    if (!reader.Ok()) {
        problem = reader.Problem();
        return false;
    }
    data = std::move(read);
    return true;
}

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
    co_await answered;
    const Engine::HttpResponse& received = **answer;
    if (received.isNetworkError || received.isAborted) {
        Engine::Log::Warning("Request error: " + received.error);
        co_return;
    }
    std::string problem;
    if (!received.body.empty() && !Data::Read(received.body, _data, problem)) {
        Engine::Log::Warning("<b>[UserIpData]</b> Unreadable answer: " + problem);
    }
}

}  // namespace Korvel::Ads
