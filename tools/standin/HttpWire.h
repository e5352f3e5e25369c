#pragma once

#include "engine/net/HttpHeader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Tools::Standin {

// The request line and headers of an HTTP/1.x request.
struct RequestHead {
    std::string method;
    std::string target;
    std::string version;
    std::vector<Engine::HttpHeader> headers;
};

// The value of the first header with this name, compared without case; none when absent.
std::optional<std::string> FindHeader(const std::vector<Engine::HttpHeader>& headers, std::string_view name);

// Parses the head up to, not including, the blank line that ends it; none when it is malformed.
std::optional<RequestHead> ParseRequestHead(std::string_view text);

// Content-Length as a number; none when absent, not a plain decimal, or absurdly long.
std::optional<std::size_t> ParseContentLength(const std::string& value);

std::string_view ReasonPhrase(int status);

// "HTTP/1.1 <status> <reason>" and the header lines, ending with the blank line.
std::string FormatResponseHead(int status, const std::vector<Engine::HttpHeader>& headers);

}  // namespace Korvel::Tools::Standin
