/*
 * Keeps the chain of open worlds and makes and destroys the states they own. Get reads a slot
 * without locking and comes to Make only when the slot is empty; the release stores here pair with
 * its acquire load, so a thread that sees a pointer also sees the finished state.
 */
#include "engine/world/World.h"

#include <stdexcept>

namespace Korvel::Engine {
namespace {

std::atomic<World*> g_current{nullptr};
std::atomic<std::size_t> g_slotCount{0};

}  // namespace

World::World() : _previous(g_current.load()) {
    g_current.store(this);
}

World::~World() {
    std::unique_lock lock(_mutex);
    _tearingDown = true;
    while (!_owned.empty()) {
        Owned last = std::move(_owned.back());
        _owned.pop_back();
        // Emptied before the holder goes, so a Get for this state from its own destructor reaches
        // the throw in Make rather than a half-destroyed object.
        _slots[last.slot].store(nullptr, std::memory_order_release);
        // Unlocked: what it destroys may still read the states made before it.
        lock.unlock();
        last.holder.reset();
        lock.lock();
    }
    if (g_current.load() == this)
        g_current.store(_previous);
}

World& World::Current() {
    World* world = g_current.load(std::memory_order_acquire);
    if (world == nullptr)
        throw std::logic_error("No World is open: make one before the engine's state is used");
    return *world;
}

World* World::TryCurrent() {
    return g_current.load(std::memory_order_acquire);
}

std::size_t World::NewSlot() {
    const std::size_t slot = g_slotCount.fetch_add(1);
    if (slot >= MAX_SLOTS)
        throw std::logic_error("World: more kinds of state than slots; raise MAX_SLOTS");
    return slot;
}

void* World::Make(std::size_t slot, std::unique_ptr<Holder> (*create)(), void* (*valueOf)(Holder&)) {
    std::lock_guard lock(_mutex);
    if (void* value = _slots[slot].load(std::memory_order_acquire))
        return value;
    if (_tearingDown)
        throw std::logic_error("World: a state was asked for while the world is torn down");
    // The constructor run here may Get another state and re-enter Make, hence the recursive mutex;
    // that inner state is pushed first and so destroyed later.
    std::unique_ptr<Holder> holder = create();
    void* value = valueOf(*holder);
    _owned.push_back({slot, std::move(holder)});
    _slots[slot].store(value, std::memory_order_release);
    return value;
}

}  // namespace Korvel::Engine
