#pragma once

#include "engine/net/HttpRequest.h"

#include <chrono>
#include <cstddef>

namespace Korvel::Ads {

// Bounds of every exchange of the request layer, whoever waits for it.
struct RequestLimits {
    // The documents of these services are a few kilobytes; anything far larger is not an answer.
    static constexpr std::size_t MAX_ANSWER_BYTES = 1024 * 1024;
    // Ends an exchange that nobody waits for any more (after a watchdog, or sent with a callback).
    static constexpr std::chrono::milliseconds TRANSFER_TIMEOUT{10000};

    static Engine::HttpRequest Bounded(Engine::HttpRequest request) {
        request.maxResponseBytes = MAX_ANSWER_BYTES;
        request.timeout = TRANSFER_TIMEOUT;
        return request;
    }
};

}  // namespace Korvel::Ads
