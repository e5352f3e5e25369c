#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/HookHandle.h"

namespace Korvel::Engine {

// An ordered list of callbacks for frame hooks and engine events. Invoking is safe against callbacks that
// add or remove hooks, themselves included: hooks added meanwhile first run on the next invocation. An
// exception from a callback is logged and the others still run.
template <class... Args>
class HookList {
  public:
    HookHandle Add(std::function<void(Args...)> callback) {
        std::uint64_t id = ++_owner->nextId;
        _owner->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback), false}));
        return HookHandle(_owner, id);
    }

    void Invoke(Args... args) {
        std::shared_ptr<Owner> owner = _owner;  // a callback may destroy the list's holder
        ++owner->depth;
        std::size_t count = owner->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = owner->entries[i].get();
            if (entry->removed)
                continue;
            try {
                entry->callback(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("<b>[Hooks]</b> Exception in a callback: ") + error.what());
            } catch (...) {
                Log::Error("<b>[Hooks]</b> Unknown exception in a callback");
            }
        }
        --owner->depth;
        owner->Sweep();
    }

  private:
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> callback;
        bool removed;
    };
    struct Owner final : HookHandle::IOwner {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 0;
        int depth = 0;

        void RemoveHook(std::uint64_t id) override {
            for (auto& entry : entries) {
                if (entry->id == id)
                    entry->removed = true;
            }
            Sweep();
        }
        // A running callback is never freed under itself: removal waits until no invocation runs.
        void Sweep() {
            if (depth > 0)
                return;
            std::erase_if(entries, [](const auto& entry) { return entry->removed; });
        }
    };

    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

}  // namespace Korvel::Engine
