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
#include <type_traits>

namespace Korvel::Ads {
namespace {

template <class T>
bool ReadMember(const nlohmann::json& record, const char* name, T& value, std::string& problem) {
    const auto member = record.find(name);
    if (member == record.end() || member->is_null()) {
        return true;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (!member->is_string()) {
            problem = std::string("\"") + name + "\" is not a text";
            return false;
        }
    } else if (!member->is_number()) {
        problem = std::string("\"") + name + "\" is not a number";
        return false;
    }
    value = member->get<T>();
    return true;
}

}  // namespace

bool UserIpData::Data::Read(const std::string& text, Data& data, std::string& problem) {
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    Data read;
    const bool complete =
        ReadMember(record, "status", read.status, problem) &&
        ReadMember(record, "country", read.country, problem) &&
        ReadMember(record, "countryCode", read.countryCode, problem) &&
        ReadMember(record, "region", read.region, problem) &&
        ReadMember(record, "regionName", read.regionName, problem) &&
        ReadMember(record, "city", read.city, problem) && ReadMember(record, "zip", read.zip, problem) &&
        ReadMember(record, "lat", read.lat, problem) && ReadMember(record, "lon", read.lon, problem) &&
        ReadMember(record, "timezone", read.timezone, problem) &&
        ReadMember(record, "isp", read.isp, problem) && ReadMember(record, "org", read.org, problem) &&
        ReadMember(record, "as", read.as, problem) && ReadMember(record, "query", read.query, problem);
    if (complete) {
        data = std::move(read);
    }
    return complete;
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
