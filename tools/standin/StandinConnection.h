#pragma once

#include "tools/standin/StandinRoute.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Korvel::Tools::Standin {

class StandinServer;

// Serves one accepted connection of the stand-in: reads one request, records it, answers it as its
// route says and closes. Every wait also watches the server's wake descriptor, so Stop() ends it.
class StandinConnection {
public:
    StandinConnection(StandinServer& server, int socket, int wakeDescriptor, std::string clientIp);
    ~StandinConnection();
    StandinConnection(const StandinConnection&) = delete;
    StandinConnection& operator=(const StandinConnection&) = delete;

    void Serve();

private:
    enum class Wait { Ready, Stopped, TimedOut };

    Wait WaitFor(short events, std::chrono::milliseconds timeout) const;
    bool SendAll(std::string_view data) const;
    // Reads more bytes into _buffer; false when the peer closed, the wait ended or an error occurred.
    bool ReadMore();
    void AnswerStatus(int status, std::string_view text) const;
    void Answer(const StandinRoute& route) const;
    void AnswerHuge() const;
    void HoldOpen() const;

    StandinServer& _server;
    int _socket;
    int _wakeDescriptor;
    std::string _clientIp;
    std::string _buffer;
};

}  // namespace Korvel::Tools::Standin
