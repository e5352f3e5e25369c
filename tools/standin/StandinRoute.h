#pragma once

#include "engine/net/HttpHeader.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Korvel::Tools::Standin {

// How a route answers once its delay has passed.
enum class StandinMode {
    Answer,    // status, headers and body as configured
    HugeBody,  // status 200 with a body of HUGE_BODY_BYTES, for answer-size limits
    Silent,    // reads the request, then holds the connection open and never answers
};

// One configured route of the stand-in: what a method and path answer, and after how long.
struct StandinRoute {
    static constexpr std::size_t HUGE_BODY_BYTES = 50 * 1024 * 1024;
    // Replaced in the body by the caller's address, as an IP echo or geolocation service answers it.
    static constexpr const char* CLIENT_IP_PLACEHOLDER = "{client_ip}";

    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<Engine::HttpHeader> headers;  // extra answer headers, such as Location
    std::chrono::milliseconds delay{0};
    StandinMode mode = StandinMode::Answer;
};

}  // namespace Korvel::Tools::Standin
