#pragma once

#include "engine/signals/Connection.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Engine {

// The lock of a list that only the main thread uses.
struct NoLock {
    void lock() {}
    void unlock() {}
};

// Lets one callback run on several threads at once and holds its disconnection until the calls in
// progress on other threads are over, so that what the callback uses may go right after.
template <class TLock>
class CallGate {
public:
    bool Enter(const ConnectionSlot& slot) {
        std::lock_guard guard(_lock);
        if (!slot.IsConnected()) {
            return false;
        }
        _running.push_back(std::this_thread::get_id());
        return true;
    }
    void Leave() {
        {
            std::lock_guard guard(_lock);
            _running.erase(std::find(_running.begin(), _running.end(), std::this_thread::get_id()));
        }
        _idle.notify_all();
    }
    // A call on this thread (the callback disconnecting itself) is not waited for.
    void WaitForOthers() {
        std::unique_lock guard(_lock);
        const std::thread::id self = std::this_thread::get_id();
        _idle.wait(guard, [&] {
            return std::all_of(_running.begin(), _running.end(),
                               [&](std::thread::id id) { return id == self; });
        });
    }

private:
    TLock _lock;
    std::condition_variable_any _idle;
    std::vector<std::thread::id> _running;
};

template <>
class CallGate<NoLock> {
public:
    bool Enter(const ConnectionSlot& slot) { return slot.IsConnected(); }
    void Leave() {}
    void WaitForOthers() {}
};

// The callbacks of one event, signal, hook list or listener list, each kept by the Connection that Add
// returns. Safe against changes while it dispatches:
// - a dispatch reaches the callbacks present when it starts, higher order first and equal orders in the
//   order they were added;
// - a callback disconnected meanwhile (itself or another) is not called any more;
// - one added meanwhile waits for a later dispatch;
// - dispatches may nest, and a callback may destroy the list (the rest of that dispatch is skipped);
// - a connection may outlive its list, and the list its connections.
// Disconnected callbacks are destroyed once no dispatch runs. With TLock = std::mutex, any thread may add,
// disconnect and dispatch; callbacks then run unlocked on the dispatching thread.
template <class TCallback, class TLock = NoLock>
class CallbackList {
public:
    CallbackList() {
        if constexpr (!std::is_same_v<TLock, NoLock>) {
            _core = std::make_unique<Core>();  // created up front: threads may add at once
        }
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&& other) noexcept {
        if (this != &other) {
            Release();
            _core = std::move(other._core);
        }
        return *this;
    }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() { Release(); }

    Connection Add(TCallback callback, int order = 0) {
        if (!_core) {
            _core = std::make_unique<Core>();
        }
        auto slot = std::make_shared<Slot>(std::move(callback), order);
        Connection connection{std::weak_ptr<ConnectionSlot>(slot)};
        Slots dropped;  // destroyed unlocked, after the list is consistent again
        std::lock_guard guard(_core->lock);
        Core& core = *_core;
        if (core.depth == 0) {
            dropped = core.TakeDisconnected();
            core.Place(std::move(slot));
        } else if (core.waiting.empty() && core.FitsAtEnd(order)) {
            core.slots.push_back(std::move(slot));  // running dispatches stop at the count they began with
        } else {
            core.waiting.push_back(std::move(slot));  // placed among the others once no dispatch runs
        }
        return connection;
    }

    // Hands each connected callback to `call`. A `call` that returns bool stops the dispatch by
    // returning true (the event was taken).
    template <class TCall>
    void Dispatch(TCall&& call) {
        if (!_core) {
            return;
        }
        Core* core = _core.get();  // stays while this runs, even when a callback destroys the list
        const DispatchScope scope{*core};
        for (std::size_t i = 0; i < scope.count; ++i) {
            Slot* slot = core->At(i);
            if (!slot->gate.Enter(*slot)) {
                continue;
            }
            const Leave leave{slot->gate};
            if constexpr (std::is_same_v<std::invoke_result_t<TCall&, TCallback&>, bool>) {
                if (call(slot->callback)) {
                    return;
                }
            } else {
                call(slot->callback);
            }
        }
    }

    template <class... TArgs>
    void Call(const TArgs&... args) {
        Dispatch([&](TCallback& callback) { callback(args...); });
    }

    void DisconnectAll() {
        if (!_core) {
            return;
        }
        Slots all;
        {
            std::lock_guard guard(_core->lock);
            all = _core->slots;
            all.insert(all.end(), _core->waiting.begin(), _core->waiting.end());
        }
        for (const auto& slot : all) {
            slot->Disconnect();  // unlocked: it may wait for calls on other threads
        }
        Slots dropped;
        std::lock_guard guard(_core->lock);
        if (_core->depth == 0) {
            dropped = _core->TakeDisconnected();
        }
    }

    bool HasConnected() const {
        if (!_core) {
            return false;
        }
        std::lock_guard guard(_core->lock);
        const auto connected = [](const auto& slot) { return slot->IsConnected(); };
        return std::any_of(_core->slots.begin(), _core->slots.end(), connected) ||
               std::any_of(_core->waiting.begin(), _core->waiting.end(), connected);
    }

private:
    struct Slot final : ConnectionSlot {
        Slot(TCallback c, int o) : callback(std::move(c)), order(o) {}
        void Disconnect() override {
            ConnectionSlot::Disconnect();
            gate.WaitForOthers();
        }
        TCallback callback;
        int order;
        CallGate<TLock> gate;
    };
    struct Leave {
        CallGate<TLock>& gate;
        ~Leave() { gate.Leave(); }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // Owned by the list, or by its last running dispatch once the list is gone. While a dispatch runs,
    // slots are only appended, so the first `count` stay where they are.
    struct Core {
        TLock lock;
        Slots slots;    // in dispatch order
        Slots waiting;  // added during a dispatch out of turn
        int depth = 0;
        bool orphaned = false;  // the list is gone; the last dispatch to end frees this

        bool FitsAtEnd(int order) const { return slots.empty() || slots.back()->order >= order; }

        void Place(std::shared_ptr<Slot> slot) {
            if (FitsAtEnd(slot->order)) {
                slots.push_back(std::move(slot));
                return;
            }
            const auto at = std::find_if(slots.begin(), slots.end(),
                                         [&](const auto& other) { return other->order < slot->order; });
            slots.insert(at, std::move(slot));
        }

        Slot* At(std::size_t index) {
            std::lock_guard guard(lock);
            return slots[index].get();
        }

        bool Settled() const {
            return waiting.empty() && !orphaned &&
                   std::all_of(slots.begin(), slots.end(),
                               [](const auto& slot) { return slot->IsConnected(); });
        }

        // Once no dispatch runs: places the callbacks added meanwhile, drops the disconnected ones (after
        // unlocking, as their captures may reach back here) and frees itself when the list is gone.
        void Settle(std::unique_lock<TLock>& guard) {
            for (auto& slot : waiting) {
                Place(std::move(slot));
            }
            waiting.clear();
            Slots dropped = TakeDisconnected();
            const bool orphan = orphaned;
            guard.unlock();
            dropped.clear();
            if (orphan) {
                delete this;
            }
        }

        Slots TakeDisconnected() {
            Slots dropped;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i]->IsConnected()) {
                    dropped.push_back(std::move(slots[i]));
                } else {
                    if (kept != i) {
                        slots[kept] = std::move(slots[i]);
                    }
                    ++kept;
                }
            }
            slots.resize(kept);
            return dropped;
        }
    };

    struct DispatchScope {
        Core& core;
        std::size_t count;

        explicit DispatchScope(Core& c) : core(c) {
            std::lock_guard guard(core.lock);
            ++core.depth;
            count = core.slots.size();
        }
        ~DispatchScope() {
            std::unique_lock guard(core.lock);
            if (--core.depth > 0 || core.Settled()) {
                return;  // the usual end: nothing to place, drop or free
            }
            core.Settle(guard);
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
    };

    // Disconnects every callback and lets go of the core, which a running dispatch frees when it ends.
    void Release() {
        if (!_core) {
            return;
        }
        DisconnectAll();
        Core* core = _core.release();
        bool running = false;
        {
            std::lock_guard guard(core->lock);
            running = core->depth > 0;
            core->orphaned = running;
        }
        if (!running) {
            delete core;
        }
    }

    std::unique_ptr<Core> _core;
};

}  // namespace Korvel::Engine
