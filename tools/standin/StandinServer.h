#pragma once

#include "tools/standin/RecordedRequest.h"
#include "tools/standin/StandinConfig.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Korvel::Tools::Standin {

// A local stand-in for the makers' services: plain HTTP/1.1 on 127.0.0.1, one accept thread and one
// thread per connection, one request per connection. Routes can be changed while it runs, and every
// request it received is kept for tests to read. Stop() wakes every waiting connection (delays, held-open
// answers, streaming) and joins all threads.
class StandinServer {
public:
    explicit StandinServer(StandinConfig config = StandinConfig::Defaults());
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Listens on 127.0.0.1 at the port (0 picks a free one). Throws std::runtime_error when it cannot.
    void Start(std::uint16_t port = 0);
    void Stop();

    std::uint16_t Port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = "") const;

    // Replaces or adds a route; connections that arrive afterwards see it.
    void SetRoute(StandinRoute route);
    std::optional<StandinRoute> FindRoute(std::string_view method, std::string_view path) const;
    std::vector<StandinRoute> Routes() const;

    // Every request received, in arrival order; recorded as soon as it has been read, before any answer.
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(std::string_view path) const;
    void ClearRequests();

private:
    friend class StandinConnection;

    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void Record(RecordedRequest request);
    void AcceptLoop();
    void JoinFinishedConnections();
    void CloseSockets();

    mutable std::mutex _mutex;  // guards _config and _requests
    StandinConfig _config;
    std::vector<RecordedRequest> _requests;

    std::mutex _connectionsMutex;
    std::list<Connection> _connections;
    std::thread _acceptThread;
    int _listenSocket = -1;
    // Written once by Stop() and never read, so it stays readable and wakes every poll at once.
    int _wakeRead = -1;
    int _wakeWrite = -1;
    std::uint16_t _port = 0;
};

}  // namespace Korvel::Tools::Standin
