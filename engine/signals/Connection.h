#pragma once

#include <memory>

namespace Korvel::Engine {

// The shared state of one subscription. Its owner (a signal bus or an event) keeps it alive and skips it
// once disconnected; connections point at it weakly, so either side may be destroyed first.
class ConnectionSlot {
  public:
    bool IsConnected() const { return _connected; }
    void Disconnect() { _connected = false; }

  private:
    bool _connected = true;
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
