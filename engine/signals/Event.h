#pragma once

#include "engine/signals/CallbackList.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <utility>

namespace Korvel::Engine {

// A bindable event: the owner raises it, screens and scene wiring listen. Listeners may remove themselves
// or others while it is raised (see CallbackList). Keep the connection as long as the listener lives.
template <class... TArgs>
class Event {
public:
    using Listener = std::function<void(TArgs...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection AddListener(Listener listener) { return _listeners.Add(std::move(listener)); }
    void RemoveListener(Connection& connection) { connection.Disconnect(); }
    void RemoveAllListeners() { _listeners.DisconnectAll(); }
    bool HasListeners() const { return _listeners.HasConnected(); }

    void Invoke(const TArgs&... args) { _listeners.Call(args...); }

private:
    CallbackList<Listener> _listeners;
};

}  // namespace Korvel::Engine
