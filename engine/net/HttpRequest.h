#pragma once

#include "engine/net/FormEncoding.h"
#include "engine/net/HttpHeader.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Korvel::Engine {

enum class HttpMethod { Get, Post };

// What to send: plain data, copied into the client when sent. The factories set the method, the body
// and its content type; callers add headers and tune the limits afterwards.
struct HttpRequest {
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{30000};
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_BYTES = 4 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // The whole exchange, from connecting to the last byte of the answer.
    std::chrono::milliseconds timeout = DEFAULT_TIMEOUT;
    // An answer body longer than this ends the transfer with an error.
    std::size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;

    static HttpRequest Get(std::string url);
    // POST of the fields as application/x-www-form-urlencoded, in their order.
    static HttpRequest PostForm(std::string url, const FormFields& fields);
    // POST of an already serialised JSON text as application/json.
    static HttpRequest PostJson(std::string url, std::string json);
};

}  // namespace Korvel::Engine
