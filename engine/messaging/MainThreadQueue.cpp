/*
 * Moves messages from posting threads to receivers called by Drain. Pending messages and the
 * receiver table have separate mutexes, which are never held together, and neither is held while a
 * receiver runs, so a receiver may post, register or unregister. Registrations reach the table
 * through a weak pointer, which lets them outlive the queue.
 */
#include "engine/messaging/MainThreadQueue.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace Korvel::Engine {

// Keeps its own copy of the name so that Remove can find the right list from the entry alone.
struct MainThreadQueue::Registration::Entry {
    std::string objectName;
    Receiver receiver;
};

struct MainThreadQueue::Registration::Table {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> receivers;

    std::shared_ptr<Entry> Find(const std::string& name) {
        std::lock_guard lock(mutex);
        auto found = receivers.find(name);
        return found == receivers.end() || found->second.empty() ? nullptr : found->second.front();
    }

    // Erases by pointer identity, so other receivers under the same name stay. The caller's own
    // reference keeps the entry alive, so the callback is not destroyed while the mutex is held.
    void Remove(const std::shared_ptr<Entry>& entry) {
        std::lock_guard lock(mutex);
        auto found = receivers.find(entry->objectName);
        if (found == receivers.end()) {
            return;
        }
        std::erase(found->second, entry);
        if (found->second.empty()) {
            receivers.erase(found);
        }
    }
};

MainThreadQueue::Registration& MainThreadQueue::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // Unregisters the receiver held so far; overwriting the members alone would leave it in
        // the table with nothing to remove it.
        Reset();
        _table = std::move(other._table);
        _entry = std::move(other._entry);
    }
    return *this;
}

bool MainThreadQueue::Registration::IsActive() const {
    return _entry != nullptr && !_table.expired();
}

void MainThreadQueue::Registration::Reset() {
    if (_entry == nullptr) {
        return;
    }
    // The lock fails once the queue has been destroyed, and then there is nothing left to remove.
    if (auto table = _table.lock()) {
        table->Remove(_entry);
    }
    _entry.reset();
    _table.reset();
}

MainThreadQueue::MainThreadQueue() : _table(std::make_shared<Registration::Table>()) {}

MainThreadQueue::~MainThreadQueue() = default;

void MainThreadQueue::Post(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(_mutex);
    _pending.push_back(Message{std::move(objectName), std::move(method), std::move(argument)});
}

MainThreadQueue::Registration MainThreadQueue::RegisterReceiver(std::string objectName, Receiver receiver) {
    auto entry = std::make_shared<Registration::Entry>(Registration::Entry{objectName, std::move(receiver)});
    {
        std::lock_guard lock(_table->mutex);
        _table->receivers[std::move(objectName)].push_back(entry);
    }
    return Registration(_table, entry);
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(_mutex);
        // The first swap takes the spare storage and the second trades it for the pending
        // messages, so posting goes on into already allocated capacity and the lock is held only
        // for pointer swaps.
        batch.swap(_spare);
        batch.swap(_pending);
    }
    std::size_t delivered = 0;
    for (const Message& message : batch) {
        // The entry is looked up per message: a receiver removed by an earlier message is not called,
        // and holding the entry keeps its callback alive while it runs even if it unregisters itself.
        std::shared_ptr<Registration::Entry> entry = _table->Find(message.objectName);
        if (entry == nullptr) {
            Log::Warning(Format("<b>[MainThreadQueue]</b> No receiver named \"{0}\"; message \"{1}\" dropped",
                                message.objectName, message.method));
            continue;
        }
        try {
            // An empty Receiver throws std::bad_function_call here, which is logged like any other
            // failure and not counted as delivered.
            entry->receiver(message.method, message.argument);
            ++delivered;
        } catch (const std::exception& error) {
            Log::Error(Format("<b>[MainThreadQueue]</b> {0}.{1} failed: {2}", message.objectName,
                              message.method, error.what()));
        }
    }
    // Frees the message strings before the lock is taken. Keeping the larger buffer also covers a
    // receiver that called Drain itself and has already stored a spare.
    batch.clear();
    std::lock_guard lock(_mutex);
    if (batch.capacity() > _spare.capacity()) {
        _spare.swap(batch);
    }
    return delivered;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

}  // namespace Korvel::Engine
