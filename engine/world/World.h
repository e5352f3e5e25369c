#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Korvel::Engine {

// The owner of everything a run keeps between calls: the stored settings, the random generator, the log's
// sinks, the clock and each subsystem's state behind its static facade. A facade reaches its state with
// World::Current().Get<State>(); the state is made on first use and torn down with the world, in the
// reverse of the order it was made, so whatever a state uses while it goes is still there.
//
// One world is current at a time. main() makes one first and keeps it to the end; every test gets a fresh
// one, so nothing a test leaves behind reaches the next. A world made while another is current replaces
// it until it is gone (worlds nest, innermost last made, first destroyed).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; std::logic_error when there is none.
    static World& Current();
    static World* TryCurrent();

    // The world's T, made on first use (T is default-constructible; its constructor may Get others, which
    // then outlive it). Safe from any thread. During tear-down only states that are still there are given.
    template <class T>
    T& Get() {
        if (void* value = _slots[SlotOf<T>()].load(std::memory_order_acquire))
            return *static_cast<T*>(value);
        return *static_cast<T*>(Make(
            SlotOf<T>(), [] { return std::unique_ptr<Holder>(new Typed<T>()); },
            [](Holder& holder) -> void* { return &static_cast<Typed<T>&>(holder).value; }));
    }

    // The world's T when it has been made, otherwise null; never makes it.
    template <class T>
    T* Find() const {
        return static_cast<T*>(_slots[SlotOf<T>()].load(std::memory_order_acquire));
    }

private:
    static constexpr std::size_t MAX_SLOTS = 128;

    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Typed final : Holder {
        T value;
    };
    struct Owned {
        std::size_t slot;
        std::unique_ptr<Holder> holder;
    };

    // Each kind of state gets its slot number once, the first time it is asked for.
    static std::size_t NewSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void* Make(std::size_t slot, std::unique_ptr<Holder> (*create)(), void* (*valueOf)(Holder&));

    std::array<std::atomic<void*>, MAX_SLOTS> _slots{};
    std::vector<Owned> _owned;  // in the order made
    std::recursive_mutex _mutex;
    bool _tearingDown = false;
    World* _previous = nullptr;
};

}  // namespace Korvel::Engine
