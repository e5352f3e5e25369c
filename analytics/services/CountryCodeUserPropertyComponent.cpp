#include "analytics/services/CountryCodeUserPropertyComponent.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/net/IHttpClient.h"
#include "engine/routines/WaitCondition.h"

namespace Korvel::Analytics {
namespace {

template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& value) {
    auto found = object.find(name);
    if (found == object.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) {
            value = found->get<std::string>();
        }
    } else if (found->is_number()) {
        value = found->get<T>();
    }
}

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
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    Data data;
    ReadMember(json, "status", data.status);
    ReadMember(json, "country", data.country);
    ReadMember(json, "countryCode", data.countryCode);
    ReadMember(json, "region", data.region);
    ReadMember(json, "regionName", data.regionName);
    ReadMember(json, "city", data.city);
    ReadMember(json, "zip", data.zip);
    ReadMember(json, "lat", data.lat);
    ReadMember(json, "lon", data.lon);
    ReadMember(json, "timezone", data.timezone);
    ReadMember(json, "isp", data.isp);
    ReadMember(json, "org", data.org);
    ReadMember(json, "query", data.query);
    return data;
}

Engine::Routine CountryCodeUserPropertyComponent::GetValue(std::function<void(std::string)> result) {
    if (_http == nullptr) {
        Engine::Log::Error("<b>[CountryCodeUserPropertyComponent]:</b> No HTTP client was injected");
        co_return;
    }
    auto exchange = std::make_shared<Exchange>();
    std::weak_ptr<Exchange> weak = exchange;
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
    if (response.body.empty()) {
        co_return;
    }
    std::optional<Data> data = ParseData(response.body);
    if (!data) {
        Engine::Log::Info("Parse error");
        co_return;
    }
    result(data->countryCode);
}

}  // namespace Korvel::Analytics
