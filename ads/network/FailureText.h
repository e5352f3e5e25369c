#pragma once

#include "engine/net/HttpResponse.h"

#include <string>

namespace Korvel::Ads {

// The message a failed exchange is logged with: the transport's error, or the status of an error answer.
inline std::string FailureText(const Engine::HttpResponse& answer) {
    if (answer.IsHttpError()) {
        return "HTTP error " + std::to_string(answer.statusCode);
    }
    return answer.error.empty() ? std::string("Request failed") : answer.error;
}

}  // namespace Korvel::Ads
