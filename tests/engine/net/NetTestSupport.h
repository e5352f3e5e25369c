#pragma once

#include "engine/net/HttpClient.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Korvel::Engine::NetTest {

// Polls like the frame loop until the condition holds; the limit only keeps a broken build from hanging.
inline bool PollUntil(HttpClient& client, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Sends one request and polls until its callback has run.
inline HttpResponse Exchange(HttpClient& client, HttpRequest request) {
    HttpResponse result;
    bool done = false;
    client.Send(std::move(request), [&](const HttpResponse& response) {
        result = response;
        done = true;
    });
    if (!PollUntil(client, [&] { return done; })) {
        result.error = "test: no completion";
    }
    return result;
}

}  // namespace Korvel::Engine::NetTest
