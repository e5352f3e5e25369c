#include "tools/standin/StandinConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Korvel::Tools::Standin {
namespace {

using nlohmann::json;

// Adjacent raw literals join into one JSON text without separators, so a piece that is followed by
// another member must end with its own comma.
constexpr const char* ADS_CONFIG_BODY =
    R"({"ads":{"android":{)"
    R"("reload_interstitial_onexpire":1,"reload_rewarded_onexpire":1,"amazonLimitRequest":0,)"
    R"("phone":{"banner_adunit":"standin-banner-phone","interstitial_adunit":"standin-interstitial-phone",)"
    R"("rewarded_adunit":"standin-rewarded-phone"},)"
    R"("tablet":{"banner_adunit":"standin-banner-tablet","interstitial_adunit":"standin-interstitial-tablet",)"
    R"("rewarded_adunit":"standin-rewarded-tablet"},)"
    R"("log":1,"state_log":1,)"
    R"("banner_delay_longwaterfall":10,"interstitial_delay_longwaterfall":10,"rewarded_delay_longwaterfall":10,)"
    R"("banner_delay_longrequest":5,"interstitial_delay_longrequest":5,"rewarded_delay_longrequest":5,)"
    R"("banner_delay_load":2,"banner_time_show":30,)"
    R"("delay_interstitial_interstitial":30,"delay_rewarded_interstitial":30,)"
    R"("event_tokens_map":{},"enable_autoblocker":0}}})";

constexpr const char* GEOLOCATION_BODY =
    R"({"status":"success","country":"Germany","countryCode":"DE",)"
    R"("region":"BE","regionName":"Berlin","city":"Berlin","zip":"10115","lat":52.52,"lon":13.405,)"
    R"("timezone":"Europe/Berlin","isp":"Local stand-in","org":"Local stand-in","as":"AS0 Local stand-in",)"
    R"("query":"{client_ip}"})";

constexpr const char* IP_ECHO_BODY =
    "<html><head><title>IP address</title></head>"
    "<body>Current IP Address: {client_ip}</body></html>";

// Sets only what the built-in answers need; headers, delay and mode keep the initial values of
// StandinRoute.
StandinRoute MakeRoute(std::string method, std::string path, int status, std::string contentType,
                       std::string body) {
    StandinRoute route;
    route.method = std::move(method);
    route.path = std::move(path);
    route.status = status;
    route.contentType = std::move(contentType);
    route.body = std::move(body);
    return route;
}

// Joins source, place and problem, as in "routes.json: routes[2].status: expected an integer from
// 200 to 599". An empty where drops the middle part. Being noreturn, it lets ParseMode end without
// a return value.
[[noreturn]] void Fail(std::string_view source, const std::string& where, const std::string& problem) {
    throw std::runtime_error(std::string(source) + ": " + where + (where.empty() ? "" : ": ") + problem);
}

StandinMode ParseMode(const json& value, std::string_view source, const std::string& where) {
    if (!value.is_string()) {
        Fail(source, where, "expected a text");
    }
    const auto text = value.get<std::string>();
    if (text == "answer") {
        return StandinMode::Answer;
    }
    if (text == "huge") {
        return StandinMode::HugeBody;
    }
    if (text == "silent") {
        return StandinMode::Silent;
    }
    Fail(source, where, "unknown mode \"" + text + "\" (answer, huge, silent)");
}

std::string ParseText(const json& value, std::string_view source, const std::string& where) {
    if (!value.is_string()) {
        Fail(source, where, "expected a text");
    }
    return value.get<std::string>();
}

// Reads one entry of "routes"; where is its place, such as "routes[2]", to which each member's key
// is added for messages. Optional members left out keep the initial values of a new StandinRoute,
// not those of a default route with the same method and path, because Set later replaces that
// route as a whole.
StandinRoute ParseRoute(const json& item, std::string_view source, const std::string& where) {
    if (!item.is_object()) {
        Fail(source, where, "expected an object");
    }
    // Checked up front because the loop below visits only members that are present and would not
    // notice a missing one.
    for (const char* required : {"method", "path"}) {
        if (!item.contains(required)) {
            Fail(source, where, std::string("missing member \"") + required + "\"");
        }
    }
    StandinRoute route;
    // nlohmann's json sorts object keys by default, so members are visited by name and not in file
    // order. With several bad members, the first by name is reported.
    for (const auto& [key, value] : item.items()) {
        const std::string at = where + "." + key;
        if (key == "method") {
            route.method = ParseText(value, source, at);
            if (route.method.empty() || !std::all_of(route.method.begin(), route.method.end(),
                                                     [](char c) { return c >= 'A' && c <= 'Z'; })) {
                Fail(source, at, "expected an upper-case method such as GET or POST");
            }
        } else if (key == "path") {
            route.path = ParseText(value, source, at);
            // A path with a query could not match, since StandinConnection cuts the target at "?"
            // before it looks for a route.
            if (route.path.empty() || route.path.front() != '/' ||
                route.path.find_first_of("? \r\n") != std::string::npos) {
                Fail(source, at, "expected a path that begins with \"/\" and has no query");
            }
        } else if (key == "status") {
            // The range is tested as long long, before the narrowing to int. Codes below 200 are
            // interim in HTTP and would leave the client waiting for a final answer.
            if (!value.is_number_integer() || value.get<long long>() < 200 || value.get<long long>() > 599) {
                Fail(source, at, "expected an integer from 200 to 599");
            }
            route.status = value.get<int>();
        } else if (key == "contentType") {
            route.contentType = ParseText(value, source, at);
        } else if (key == "body") {
            // A text is sent as written, without JSON quotes; other values are serialised, so null
            // becomes the four letters null.
            route.body = value.is_string() ? value.get<std::string>() : value.dump();
        } else if (key == "headers") {
            if (!value.is_object()) {
                Fail(source, at, "expected an object of header names and texts");
            }
            for (const auto& [name, text] : value.items()) {
                std::string header = ParseText(text, source, at + "." + name);
                // A line break in a name or value would start a new line in the response head, and
                // a colon in the name would end the name early.
                if (name.empty() || name.find_first_of(": \r\n") != std::string::npos ||
                    header.find_first_of("\r\n") != std::string::npos) {
                    Fail(source, at + "." + name, "not a valid header");
                }
                route.headers.push_back({name, header});
            }
        } else if (key == "delayMs") {
            if (!value.is_number_integer() || value.get<long long>() < 0) {
                Fail(source, at, "expected a non-negative integer");
            }
            route.delay = std::chrono::milliseconds(value.get<long long>());
        } else if (key == "mode") {
            route.mode = ParseMode(value, source, at);
        } else {
            Fail(source, at, "unknown member");
        }
    }
    return route;
}

}  // namespace

StandinConfig StandinConfig::Defaults() {
    StandinConfig config;
    config.Set(MakeRoute("POST", CONFIG_PATH, 200, "application/json", ADS_CONFIG_BODY));
    config.Set(MakeRoute("POST", INSTALL_PATH, 200, "application/json",
                         R"({"ccpa_applies":false,"gdpr_applies":false})"));
    config.Set(MakeRoute("POST", CONFIRM_PATH, 200, "application/json", R"({"ok":true})"));
    config.Set(MakeRoute("GET", IP_ECHO_PATH, 200, "text/html", IP_ECHO_BODY));
    config.Set(MakeRoute("GET", GEOLOCATION_PATH, 200, "application/json", GEOLOCATION_BODY));
    // A 204 has no body, so StandinConnection::Answer sends neither Content-Type nor
    // Content-Length for this route.
    config.Set(MakeRoute("GET", PROBE_PATH, 204, "", ""));
    return config;
}

StandinConfig StandinConfig::Parse(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off: a syntax error yields a discarded value, which can
    // then be reported with the source's name.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Fail(source, "", "not valid JSON");
    }
    if (!document.is_object()) {
        Fail(source, "", "expected an object with a \"routes\" array");
    }
    // An object without "routes" is accepted and leaves these defaults as they are.
    StandinConfig config = Defaults();
    for (const auto& [key, value] : document.items()) {
        if (key != "routes") {
            Fail(source, key, "unknown member");
        }
        if (!value.is_array()) {
            Fail(source, key, "expected an array");
        }
        for (std::size_t index = 0; index < value.size(); ++index) {
            config.Set(ParseRoute(value[index], source, "routes[" + std::to_string(index) + "]"));
        }
    }
    return config;
}

// The path doubles as the source name in the messages of Parse.
StandinConfig StandinConfig::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

// A replaced route keeps its position in Routes(); a new one goes to the end. The route is
// overwritten whole, not merged member by member.
void StandinConfig::Set(StandinRoute route) {
    auto found = std::find_if(_routes.begin(), _routes.end(), [&](const StandinRoute& existing) {
        return existing.method == route.method && existing.path == route.path;
    });
    if (found != _routes.end()) {
        *found = std::move(route);
    } else {
        _routes.push_back(std::move(route));
    }
}

// Both parts must match exactly, case included. The pointer refers into _routes: a later Set may
// overwrite the route or move the storage, so use or copy it before then.
const StandinRoute* StandinConfig::Find(std::string_view method, std::string_view path) const {
    auto found = std::find_if(_routes.begin(), _routes.end(), [&](const StandinRoute& route) {
        return route.method == method && route.path == path;
    });
    return found != _routes.end() ? &*found : nullptr;
}

}  // namespace Korvel::Tools::Standin
