#include "tools/standin/StandinConnection.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "tools/standin/HttpWire.h"
#include "tools/standin/StandinServer.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Korvel::Tools::Standin {
namespace {

// Limits what Serve buffers for a head that does not end; beyond it the answer is 431.
constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
// Compared with the declared Content-Length, so a larger body is refused with 413 before Serve
// waits for the rest of it.
constexpr std::size_t MAX_BODY_BYTES = 16 * 1024 * 1024;
constexpr std::size_t HUGE_CHUNK_BYTES = 64 * 1024;
// A client that stops sending in the middle of a request is dropped after this long.
constexpr std::chrono::milliseconds IDLE_TIMEOUT{30000};
// How long the destructor waits for further input before it closes the socket.
constexpr std::chrono::milliseconds LINGER_TIMEOUT{1000};
// A negative timeout makes WaitFor call poll without a time limit.
constexpr std::chrono::milliseconds FOREVER{-1};

// The search goes on behind the inserted text, so a replacement that itself contains from is not
// replaced again. from must not be empty, since an empty text matches everywhere and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// HTTP gives 204 and 304 no body; bytes sent after such a head would not belong to the response.
bool HasBody(int status) {
    return status != 204 && status != 304;
}

}  // namespace

// Takes over the socket, which the destructor closes. The wake descriptor is only polled here, not
// read or closed, and the server must outlive the connection.
StandinConnection::StandinConnection(StandinServer& server, int socket, int wakeDescriptor,
                                     std::string clientIp)
    : _server(server), _socket(socket), _wakeDescriptor(wakeDescriptor), _clientIp(std::move(clientIp)) {}

StandinConnection::~StandinConnection() {
    // A lingering close: closing with unread request bytes would reset the connection and could
    // destroy the answer before the client has read it.
    shutdown(_socket, SHUT_WR);
    char discard[4096];
    while (WaitFor(POLLIN, LINGER_TIMEOUT) == Wait::Ready && recv(_socket, discard, sizeof discard, 0) > 0) {
    }
    close(_socket);
}

// Runs the exchange once. When the client leaves, stalls or the server stops during reading, it
// returns without an answer; a request it refuses gets an error status. The caller then destroys
// the object to close the socket.
void StandinConnection::Serve() {
    std::size_t headEnd = std::string::npos;
    while ((headEnd = _buffer.find("\r\n\r\n")) == std::string::npos) {
        if (_buffer.size() > MAX_HEAD_BYTES) {
            AnswerStatus(431, "Request head too large");
            return;
        }
        if (!ReadMore()) {
            return;
        }
    }
    // The loop tests the size only while the end is missing. With 65,000 bytes buffered, one more
    // read of up to 16,384 can bring the end at 70,000, past the limit of 65,536, and is caught
    // here.
    if (headEnd > MAX_HEAD_BYTES) {
        AnswerStatus(431, "Request head too large");
        return;
    }
    std::optional<RequestHead> head = ParseRequestHead(std::string_view(_buffer).substr(0, headEnd));
    if (!head) {
        Engine::Log::Warning(Engine::Format("<b>[StandinServer]</b> Malformed request from {0}", _clientIp));
        AnswerStatus(400, "Malformed request");
        return;
    }
    // Without decoding a transfer encoding the end of the body is unknown, so this is refused
    // before Content-Length is considered.
    if (FindHeader(head->headers, "Transfer-Encoding")) {
        AnswerStatus(501, "Chunked request bodies are not supported");
        return;
    }
    std::size_t bodyLength = 0;
    if (auto lengthText = FindHeader(head->headers, "Content-Length")) {
        auto length = ParseContentLength(*lengthText);
        if (!length) {
            AnswerStatus(400, "Bad Content-Length");
            return;
        }
        if (*length > MAX_BODY_BYTES) {
            AnswerStatus(413, "Request body too large");
            return;
        }
        bodyLength = *length;
    }
    // Skips the four bytes of the blank line. The buffer holds at least these, so the unsigned
    // subtractions below cannot wrap.
    const std::size_t bodyStart = headEnd + 4;
    // A client that sent "Expect: 100-continue" may hold its body back until told to go on. If the
    // whole body has already arrived, the interim answer is not needed.
    if (_buffer.size() - bodyStart < bodyLength) {
        auto expect = FindHeader(head->headers, "Expect");
        if (expect && *expect == "100-continue" && !SendAll("HTTP/1.1 100 Continue\r\n\r\n")) {
            return;
        }
    }
    while (_buffer.size() - bodyStart < bodyLength) {
        if (!ReadMore()) {
            return;
        }
    }

    RecordedRequest request;
    request.method = head->method;
    const std::size_t question = head->target.find('?');
    request.path = head->target.substr(0, question);
    request.query = question == std::string::npos ? "" : head->target.substr(question + 1);
    request.headers = head->headers;
    request.body = _buffer.substr(bodyStart, bodyLength);
    request.clientIp = _clientIp;
    // Copied before the request is moved into Record, as both are needed afterwards for the route
    // and the log.
    const std::string method = request.method;
    const std::string path = request.path;
    // Recorded before the route is looked up and before any delay, so requests without a route and
    // those left unanswered are kept too.
    _server.Record(std::move(request));

    std::optional<StandinRoute> route = _server.FindRoute(method, path);
    if (!route) {
        Engine::Log::Info(
            Engine::Format("<b>[StandinServer]</b> {0} {1} from {2}: no route", method, path, _clientIp));
        AnswerStatus(404, "Not found");
        return;
    }
    Engine::Log::Info(Engine::Format("<b>[StandinServer]</b> {0} {1} from {2}", method, path, _clientIp));
    // The delay applies to all three modes. Asking for no socket events makes this a plain sleep.
    if (route->delay.count() > 0 && WaitFor(0, route->delay) == Wait::Stopped) {
        return;
    }
    switch (route->mode) {
        case StandinMode::Answer:
            Answer(*route);
            break;
        case StandinMode::HugeBody:
            AnswerHuge();
            break;
        case StandinMode::Silent:
            HoldOpen();
            break;
    }
}

// Stopped wins over a ready socket, and a failing poll also counts as Stopped. Ready can mean a
// hang-up or an error, which poll reports unasked; the next recv or send then shows it. The socket
// is left out when no events are asked for, since a hang-up would otherwise cut the sleep short.
StandinConnection::Wait StandinConnection::WaitFor(short events, std::chrono::milliseconds timeout) const {
    pollfd descriptors[2] = {{_wakeDescriptor, POLLIN, 0}, {_socket, events, 0}};
    // With no events asked of the socket this is a sleep that Stop() can cut short.
    const nfds_t count = events != 0 ? 2 : 1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int waitMs = -1;
        // The rest is worked out anew on each pass, so signals do not lengthen the wait: 1000 ms
        // interrupted after 300 ms goes on with about 700.
        if (timeout.count() >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            waitMs = static_cast<int>(std::max<long long>(0, left.count()));
        }
        int ready = poll(descriptors, count, waitMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0 || (descriptors[0].revents & POLLIN) != 0) {
            return Wait::Stopped;
        }
        if (ready == 0) {
            return Wait::TimedOut;
        }
        return Wait::Ready;
    }
}

// Sends piece by piece, as send may take only part of the data. The idle timeout covers each wait,
// not the whole transfer, so a slow client that keeps reading is not dropped.
bool StandinConnection::SendAll(std::string_view data) const {
    while (!data.empty()) {
        if (WaitFor(POLLOUT, IDLE_TIMEOUT) != Wait::Ready) {
            return false;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that could end the process. MSG_DONTWAIT keeps the blocking in WaitFor, where a stop is
        // noticed.
        ssize_t sent = send(_socket, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                continue;
            }
            return false;  // the client went away
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// True means "try again", not that bytes arrived: a wake-up without data also returns true, so
// callers must test _buffer anew. False ends the request after a stop, a timeout, an error or the
// client's close.
bool StandinConnection::ReadMore() {
    if (WaitFor(POLLIN, IDLE_TIMEOUT) != Wait::Ready) {
        return false;
    }
    char chunk[16 * 1024];
    ssize_t received = recv(_socket, chunk, sizeof chunk, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return true;
    }
    if (received <= 0) {
        return false;
    }
    _buffer.append(chunk, static_cast<std::size_t>(received));
    return true;
}

void StandinConnection::AnswerStatus(int status, std::string_view text) const {
    StandinRoute route;
    route.status = status;
    route.contentType = "text/plain";
    route.body = std::string(text);
    Answer(route);
}

// The placeholder is replaced first, because Content-Length has to count the body with the real
// address in it. The route's own headers follow the built-in ones.
void StandinConnection::Answer(const StandinRoute& route) const {
    std::vector<Engine::HttpHeader> headers;
    std::string body;
    if (HasBody(route.status)) {
        body = ReplaceAll(route.body, StandinRoute::CLIENT_IP_PLACEHOLDER, _clientIp);
        if (!route.contentType.empty()) {
            headers.push_back({"Content-Type", route.contentType});
        }
        headers.push_back({"Content-Length", std::to_string(body.size())});
    }
    headers.push_back({"Connection", "close"});
    headers.insert(headers.end(), route.headers.begin(), route.headers.end());
    SendAll(FormatResponseHead(route.status, headers) + body);
}

// Ignores the route's status, headers and body. The full length is announced first, then one chunk
// is sent repeatedly; a total of 150,000 bytes would go out as 65,536, 65,536 and 18,928.
void StandinConnection::AnswerHuge() const {
    const std::vector<Engine::HttpHeader> headers = {
        {"Content-Type", "application/octet-stream"},
        {"Content-Length", std::to_string(StandinRoute::HUGE_BODY_BYTES)},
        {"Connection", "close"}};
    if (!SendAll(FormatResponseHead(200, headers))) {
        return;
    }
    const std::string chunk(HUGE_CHUNK_BYTES, 'x');
    for (std::size_t sent = 0; sent < StandinRoute::HUGE_BODY_BYTES; sent += chunk.size()) {
        const std::size_t size = std::min(chunk.size(), StandinRoute::HUGE_BODY_BYTES - sent);
        if (!SendAll(std::string_view(chunk).substr(0, size))) {
            return;  // the client gave up, which is what a size limit does
        }
    }
}

// Sends nothing and drops what the client sends, until the client closes or the server stops.
// Reading is needed to notice the close, which recv reports as 0.
void StandinConnection::HoldOpen() const {
    char discard[4096];
    while (WaitFor(POLLIN, FOREVER) == Wait::Ready) {
        ssize_t received = recv(_socket, discard, sizeof discard, MSG_DONTWAIT);
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            return;  // the client closed its end
        }
    }
}

}  // namespace Korvel::Tools::Standin
