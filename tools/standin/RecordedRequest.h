#pragma once

#include "engine/net/HttpHeader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Tools::Standin {

// A request as the stand-in received it, kept for tests and for the developer's log.
struct RecordedRequest {
    std::string method;
    std::string path;                         // the target without its query
    std::string query;                        // after "?", empty when none
    std::vector<Engine::HttpHeader> headers;  // as sent, in order
    std::string body;
    std::string clientIp;

    // The value of the first header with this name, compared without case; none when absent.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Korvel::Tools::Standin
