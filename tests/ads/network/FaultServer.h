#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Korvel::Ads::Testing {

// A raw TCP server on 127.0.0.1 that misbehaves as told: each connection's request is read, then the
// behaviour writes whatever it likes (slowly, endlessly, or not at all) until it returns or the server
// stops. For network faults the well-behaved stand-in server cannot play.
class FaultServer {
public:
    // Writes to the connection; false once the peer has gone or the server stops.
    class Connection {
    public:
        Connection(int socket, const std::atomic<bool>& stopping) : _socket(socket), _stopping(stopping) {}
        bool Send(const std::string& bytes) {
            std::size_t sent = 0;
            while (sent < bytes.size() && !_stopping) {
                const ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    return false;
                sent += static_cast<std::size_t>(n);
            }
            return !_stopping;
        }
        // Waits, ending early when the server stops or the peer closes; false then.
        bool Pause(std::chrono::milliseconds length) {
            const auto end = std::chrono::steady_clock::now() + length;
            while (std::chrono::steady_clock::now() < end && !_stopping) {
                pollfd peer{_socket, POLLIN, 0};
                if (poll(&peer, 1, 50) > 0) {
                    char byte;
                    if (::recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                        return false;
                }
            }
            return !_stopping;
        }
        // Ends the connection with a reset instead of an orderly close.
        void Reset() {
            linger hard{1, 0};
            setsockopt(_socket, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }

    private:
        int _socket;
        const std::atomic<bool>& _stopping;
    };
    using Behaviour = std::function<void(Connection&)>;

    explicit FaultServer(Behaviour behaviour) : _behaviour(std::move(behaviour)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(_listener, 8) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        _port = ntohs(address.sin_port);
        _acceptor = std::thread([this] { Accept(); });
    }
    ~FaultServer() {
        _stopping = true;
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        if (_acceptor.joinable())
            _acceptor.join();
        std::lock_guard lock(_mutex);
        for (std::thread& connection : _connections)
            connection.join();
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int Connections() const { return _accepted; }

private:
    void Accept() {
        while (!_stopping) {
            pollfd listener{_listener, POLLIN, 0};
            if (poll(&listener, 1, 50) <= 0)
                continue;
            const int socket = accept(_listener, nullptr, nullptr);
            if (socket < 0)
                continue;
            ++_accepted;
            std::lock_guard lock(_mutex);
            _connections.emplace_back([this, socket] { Serve(socket); });
        }
    }
    void Serve(int socket) {
        // The request's head; a POST body is left unread, as a server that never reads it would.
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024 && !_stopping) {
            pollfd peer{socket, POLLIN, 0};
            if (poll(&peer, 1, 50) <= 0)
                continue;
            const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        Connection connection(socket, _stopping);
        _behaviour(connection);
        close(socket);
    }

    Behaviour _behaviour;
    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _accepted{0};
    std::thread _acceptor;
    std::mutex _mutex;
    std::vector<std::thread> _connections;
};

}  // namespace Korvel::Ads::Testing
