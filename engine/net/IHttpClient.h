#pragma once

#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <functional>

namespace Korvel::Engine {

// Sends HTTP requests without blocking; completions are delivered by Poll() on the thread that calls it.
class IHttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;

    // Starts the exchange; the callback runs exactly once, from a later Poll(), unless the client is
    // destroyed first.
    virtual HttpHandle Send(HttpRequest request, Callback callback) = 0;
    // Advances every transfer and runs the callbacks of those that ended. Never blocks.
    virtual void Poll() = 0;
};

}  // namespace Korvel::Engine
