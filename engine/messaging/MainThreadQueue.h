#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Korvel::Engine {

// Messages from other threads (Java SDK threads above all) to objects on the main thread: each message
// names an object, a method and carries one text argument. Post is thread-safe and only appends under a
// lock; the frame loop calls Drain once per frame on the main thread, which delivers the messages posted
// before it started, in the order they were posted, to the receiver registered under the object's name.
// A message for a name without a receiver is logged and dropped.
class MainThreadQueue {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& argument)>;

    // Keeps a receiver registered while it lives; move-only. Safe to destroy at any time, also inside a
    // delivery and after the queue itself is gone.
    class Registration {
    public:
        Registration() = default;
        ~Registration() { Reset(); }
        Registration(Registration&& other) noexcept = default;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        bool IsActive() const;
        void Reset();

    private:
        friend class MainThreadQueue;
        struct Table;
        struct Entry;
        Registration(std::weak_ptr<Table> table, std::shared_ptr<Entry> entry)
            : _table(std::move(table)), _entry(std::move(entry)) {}

        std::weak_ptr<Table> _table;
        std::shared_ptr<Entry> _entry;
    };

    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread.
    void Post(std::string objectName, std::string method, std::string argument);

    // When several receivers share a name (as several objects may), the earliest still registered gets
    // the messages, the way a lookup by name finds the first object.
    [[nodiscard]] Registration RegisterReceiver(std::string objectName, Receiver receiver);

    // Main thread. Messages posted while draining wait for the next drain, so a receiver that posts
    // cannot keep a frame from ending. Returns the number of messages delivered.
    std::size_t Drain();

    std::size_t PendingCount() const;

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    mutable std::mutex _mutex;
    std::vector<Message> _pending;
    // Storage of the last drain, kept so that steady traffic reuses its capacity.
    std::vector<Message> _spare;
    std::shared_ptr<Registration::Table> _table;
};

}  // namespace Korvel::Engine
