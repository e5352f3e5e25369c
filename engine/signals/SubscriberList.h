#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signals/Connection.h"

namespace Korvel::Engine {

// The callbacks of one event or signal, safe against changes while they run: a call delivers to the
// subscribers present when it starts; one disconnected meanwhile is skipped; one added meanwhile waits
// for the next call. Calls may nest. Disconnected entries are dropped once no call is running.
// The list itself must not be destroyed by one of its callbacks.
template <class THandler>
class SubscriberList {
  public:
    SubscriberList() = default;
    SubscriberList(SubscriberList&&) noexcept = default;
    SubscriberList& operator=(SubscriberList&&) noexcept = default;

    Connection Add(THandler handler) {
        if (_depth == 0) {
            Compact();
        }
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        _slots.push_back(slot);
        return Connection(std::weak_ptr<ConnectionSlot>(slot));
    }

    template <class... TArgs>
    void Call(const TArgs&... args) {
        CallScope scope{*this};
        // By index: a callback may add subscribers, which can move the vector but never a slot.
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = _slots[i].get();
            if (slot->IsConnected()) {
                slot->handler(args...);
            }
        }
    }

    void DisconnectAll() {
        for (auto& slot : _slots) {
            slot->Disconnect();
        }
        if (_depth == 0) {
            _slots.clear();
        }
    }

    bool HasConnected() const {
        for (const auto& slot : _slots) {
            if (slot->IsConnected()) {
                return true;
            }
        }
        return false;
    }

  private:
    struct Slot : ConnectionSlot {
        THandler handler;
    };

    struct CallScope {
        SubscriberList& list;
        explicit CallScope(SubscriberList& l) : list(l) { ++list._depth; }
        ~CallScope() {
            if (--list._depth == 0) {
                list.Compact();
            }
        }
    };

    void Compact() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& slot) { return !slot->IsConnected(); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    int _depth = 0;
};

}  // namespace Korvel::Engine
