#pragma once

#include <memory>

namespace Korvel::Engine {

class HttpClient;

// The caller's side of one exchange sent with HttpClient::Send. Copies share the exchange. It stays
// valid after the client is gone: it only flags, and the client acts on the flag in its Poll().
class HttpHandle {
public:
    // Refers to no exchange: IsDone() is true and Abort() does nothing.
    HttpHandle() = default;

    // Ends the exchange at the next Poll(); its callback then gets a response marked isAborted.
    // No effect once the callback has run.
    void Abort();
    // True once the callback has run, or when it never will (empty handle, client destroyed).
    bool IsDone() const;

private:
    friend class HttpClient;

    struct State {
        bool abortRequested = false;
        bool done = false;
    };

    explicit HttpHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace Korvel::Engine
