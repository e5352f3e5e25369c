#pragma once

#include <atomic>
#include <memory>

namespace Korvel::Engine {

// The shared state of one subscription. Its owner (a callback list) keeps it alive and skips it once
// disconnected; connections point at it weakly, so either side may be destroyed first. The flag is atomic
// for lists that other threads dispatch.
class ConnectionSlot {
public:
    virtual ~ConnectionSlot() = default;
    bool IsConnected() const { return _connected.load(std::memory_order_acquire); }
    // A list that other threads dispatch also waits here for their calls of this slot to end.
    virtual void Disconnect() { _connected.store(false, std::memory_order_release); }

private:
    std::atomic<bool> _connected = true;
};

// A scoped subscription: destroying it (or Disconnect) unsubscribes, so a listener that keeps its
// connection as a member is never called after it is gone. Move-only.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<ConnectionSlot> slot) : _slot(std::move(slot)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const;

private:
    std::weak_ptr<ConnectionSlot> _slot;
};

}  // namespace Korvel::Engine
