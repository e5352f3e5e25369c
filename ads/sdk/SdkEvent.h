#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VexaSdk {

// A list of callbacks raised by the SDK wrapper. Raising calls the listeners present when it starts; a
// listener removed meanwhile (by itself or another) is not called any more. Main thread only.
template <class... Args>
class SdkEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        _entries.push_back(std::make_shared<Entry>(Entry{_nextId, std::move(listener), true}));
        return _nextId++;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(_entries, [id](const std::shared_ptr<Entry>& entry) {
            if (entry->id != id) {
                return false;
            }
            entry->alive = false;
            return true;
        });
    }

    void RemoveAllListeners() {
        for (auto& entry : _entries) {
            entry->alive = false;
        }
        _entries.clear();
    }

    bool HasListeners() const { return !_entries.empty(); }

    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Entry>> current = _entries;
        for (const auto& entry : current) {
            if (entry->alive) {
                entry->listener(args...);
            }
        }
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 1;
};

}  // namespace VexaSdk
