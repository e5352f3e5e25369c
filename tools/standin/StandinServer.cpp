#include "tools/standin/StandinServer.h"

#include "engine/log/Log.h"
#include "tools/standin/StandinConnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Korvel::Tools::Standin {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int LISTEN_BACKLOG = 64;

// Reads errno, so it must be called directly after the failing call, before anything else can
// overwrite the value.
std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error("StandinServer: " + what + ": " + std::strerror(errno));
}

}  // namespace

StandinServer::StandinServer(StandinConfig config) : _config(std::move(config)) {}

// Destroying a std::thread that is still joinable terminates the process, so the threads are
// joined here even when the owner never called Stop().
StandinServer::~StandinServer() {
    Stop();
}

// A joinable accept thread marks the server as running. After Stop() it is no longer joinable and
// the descriptors are back at -1, so Start() can be called again; routes and recorded requests are
// kept.
void StandinServer::Start(std::uint16_t port) {
    if (_acceptThread.joinable()) {
        throw std::logic_error("StandinServer: already started");
    }
    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0) {
        throw SystemError("cannot create the wake pipe");
    }
    _wakeRead = wake[0];
    _wakeWrite = wake[1];

    _listenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listenSocket < 0) {
        // Built before CloseSockets(), because close() may change errno and the message would then
        // name the wrong cause.
        auto error = SystemError("cannot create a socket");
        CloseSockets();
        throw error;
    }
    int reuse = 1;
    // Lets the same port be bound again soon after a run whose closed connections still linger in
    // TIME_WAIT.
    setsockopt(_listenSocket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    if (bind(_listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listenSocket, LISTEN_BACKLOG) != 0) {
        auto error = SystemError(std::string("cannot listen on ") + LOOPBACK + ":" + std::to_string(port));
        CloseSockets();
        throw error;
    }
    // With port 0 the kernel chooses the port during bind, so the real number has to be read back.
    // It is stored before the accept thread starts.
    socklen_t length = sizeof address;
    getsockname(_listenSocket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

void StandinServer::Stop() {
    if (!_acceptThread.joinable()) {
        return;
    }
    const char wake = 'x';
    // One byte is enough for all threads, because none of them takes it out of the pipe. A write
    // interrupted by a signal is repeated; otherwise the join below could wait forever.
    while (write(_wakeWrite, &wake, 1) < 0 && errno == EINTR) {
    }
    // The accept thread goes first: once it has ended, nothing can add to _connections and the
    // list taken below is complete.
    _acceptThread.join();
    std::list<Connection> connections;
    {
        std::lock_guard lock(_connectionsMutex);
        connections.swap(_connections);
    }
    for (auto& connection : connections) {
        connection.thread.join();
    }
    // Must follow the joins, since connection threads watch _wakeRead until they end. A descriptor
    // closed earlier could be reused for something else while still being polled.
    CloseSockets();
}

std::string StandinServer::Url(std::string_view path) const {
    return std::string("http://") + LOOPBACK + ":" + std::to_string(_port) + std::string(path);
}

void StandinServer::SetRoute(StandinRoute route) {
    std::lock_guard lock(_mutex);
    _config.Set(std::move(route));
}

// Returns a copy made under the lock, because the pointer from Find() refers into _config, which
// SetRoute() may change as soon as the mutex is free.
std::optional<StandinRoute> StandinServer::FindRoute(std::string_view method, std::string_view path) const {
    std::lock_guard lock(_mutex);
    const StandinRoute* route = _config.Find(method, path);
    return route != nullptr ? std::optional<StandinRoute>(*route) : std::nullopt;
}

std::vector<StandinRoute> StandinServer::Routes() const {
    std::lock_guard lock(_mutex);
    return _config.Routes();
}

std::vector<RecordedRequest> StandinServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<RecordedRequest> StandinServer::RequestsTo(std::string_view path) const {
    std::lock_guard lock(_mutex);
    std::vector<RecordedRequest> matching;
    for (const auto& request : _requests) {
        if (request.path == path) {
            matching.push_back(request);
        }
    }
    return matching;
}

void StandinServer::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

void StandinServer::Record(RecordedRequest request) {
    std::lock_guard lock(_mutex);
    _requests.push_back(std::move(request));
}

// Waits without a timeout for either a stop or a new connection. The wake pipe is tested first, so
// when both are ready the loop ends without accepting. A poll error other than EINTR ends it too.
void StandinServer::AcceptLoop() {
    while (true) {
        pollfd descriptors[2] = {{_wakeRead, POLLIN, 0}, {_listenSocket, POLLIN, 0}};
        int ready = poll(descriptors, 2, -1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0 || (descriptors[0].revents & POLLIN) != 0) {
            return;
        }
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        int client = accept4(_listenSocket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (client < 0) {
            continue;  // the peer gave up before we took it, or descriptors ran out for a moment
        }
        char ip[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);

        // Finished threads are collected at each new connection, so the list does not grow with
        // every request served. Those left after the last accept are joined by Stop().
        JoinFinishedConnections();
        // Shared by the thread and its list entry, because the thread may finish before the entry
        // has been added.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([this, client, clientIp = std::string(ip), finished] {
            // An exception leaving a thread function would terminate the process, so a failed
            // connection is logged and the flag is still set.
            try {
                StandinConnection(*this, client, _wakeRead, clientIp).Serve();
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("<b>[StandinServer]</b> Connection failed: ") + error.what());
            }
            finished->store(true);
        });
        std::lock_guard lock(_connectionsMutex);
        _connections.push_back({std::move(thread), std::move(finished)});
    }
}

void StandinServer::JoinFinishedConnections() {
    std::lock_guard lock(_connectionsMutex);
    for (auto it = _connections.begin(); it != _connections.end();) {
        if (it->finished->load()) {
            // The flag is the last thing the thread sets, so this join waits only for the thread
            // to exit.
            it->thread.join();
            it = _connections.erase(it);
        } else {
            ++it;
        }
    }
}

void StandinServer::CloseSockets() {
    for (int* descriptor : {&_listenSocket, &_wakeRead, &_wakeWrite}) {
        if (*descriptor >= 0) {
            close(*descriptor);
            *descriptor = -1;
        }
    }
}

}  // namespace Korvel::Tools::Standin
