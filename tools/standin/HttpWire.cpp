/*
 * Turns the raw head of an HTTP/1.x request into a RequestHead and builds the head of a response.
 * ParseRequestHead splits the request line and then walks the header lines; FindHeader and
 * ParseContentLength serve to read single values from its result. The functions keep no state, and
 * the parsers report bad input by an empty optional, leaving the choice of status to the caller.
 */
#include "tools/standin/HttpWire.h"

#include <algorithm>
#include <cctype>

namespace Korvel::Tools::Standin {
namespace {

// The four-iterator form of std::equal also compares lengths, so a prefix is no match.
// std::tolower is undefined for negative char values, hence the casts.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// HTTP's token rule for methods and header names: at least one character, and no space or colon.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

}  // namespace

std::optional<std::string> FindHeader(const std::vector<Engine::HttpHeader>& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

std::optional<RequestHead> ParseRequestHead(std::string_view text) {
    RequestHead head;
    std::size_t lineEnd = text.find("\r\n");
    std::string_view requestLine = text.substr(0, lineEnd);
    std::size_t firstSpace = requestLine.find(' ');
    std::size_t lastSpace = requestLine.rfind(' ');
    // Two different spaces are needed: in "GET /ip HTTP/1.1" they are at 3 and 7, which gives the
    // target "/ip", while "GET /ip" has only one and is rejected.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        return std::nullopt;
    }
    head.method = std::string(requestLine.substr(0, firstSpace));
    head.target = std::string(requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1));
    head.version = std::string(requestLine.substr(lastSpace + 1));
    // The split uses the outermost spaces, so a further space ends up inside the target and is
    // refused here, as are targets without a leading slash, such as "*" or a full URL.
    if (!IsToken(head.method) || head.target.empty() || head.target.front() != '/' ||
        head.target.find(' ') != std::string::npos || head.version.rfind("HTTP/1.", 0) != 0) {
        return std::nullopt;
    }
    // Each pass starts just past the line break found before. The last header has no line break
    // after it, so lineEnd becomes npos there and the loop ends after that line.
    while (lineEnd != std::string_view::npos) {
        std::size_t start = lineEnd + 2;
        lineEnd = text.find("\r\n", start);
        std::string_view line =
            text.substr(start, lineEnd == std::string_view::npos ? text.npos : lineEnd - start);
        if (line.empty() && lineEnd == std::string_view::npos) {
            break;
        }
        // Only the first colon splits: "Host: localhost:80" keeps "localhost:80" as its value. A
        // space before the colon makes the name no token.
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
            return std::nullopt;  // also rejects folded continuation lines
        }
        head.headers.push_back(
            {std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    }
    return head;
}

std::optional<std::size_t> ParseContentLength(const std::string& value) {
    // Fifteen digits are at most 999,999,999,999,999, so std::stoull cannot overflow and throw.
    // The digit check also keeps out signs and spaces, which std::stoull would accept.
    if (value.empty() || value.size() > 15 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::stoull(value));
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 307:
            return "Temporary Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 413:
            return "Content Too Large";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        // A configured status without a case above, such as 418, still gets a complete status
        // line; clients go by the number.
        default:
            return "Status";
    }
}

// Names and values are written as given, so they must hold no line breaks; ParseRoute checks this
// for configured headers.
std::string FormatResponseHead(int status, const std::vector<Engine::HttpHeader>& headers) {
    std::string head =
        "HTTP/1.1 " + std::to_string(status) + " " + std::string(ReasonPhrase(status)) + "\r\n";
    for (const auto& header : headers) {
        head += header.name + ": " + header.value + "\r\n";
    }
    head += "\r\n";
    return head;
}

}  // namespace Korvel::Tools::Standin
