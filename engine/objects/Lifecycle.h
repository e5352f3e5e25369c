#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

class Component;

// The runtime's bookkeeping of component life cycles: which components are live (active and enabled) and
// get Update, which still wait for Start, and which objects wait for the end of the frame to be
// destroyed. Every hook call goes through here, so that an exception from game code is logged with its
// object and the frame goes on.
class Lifecycle {
public:
    Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // The component's object became active: Awake once, then OnEnable when the component is enabled.
    void Activate(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    // OnDestroy when Awake ran; the caller frees the component afterwards.
    void NotifyDestroy(Component& component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    void QueueDestroy(Object& object);
    // Destroys what was queued, and what those destructions queue in turn.
    void FlushDestroys();

private:
    // Components in insertion order; removal leaves a hole that is closed once nobody iterates.
    class SlotList {
    public:
        explicit SlotList(std::int32_t Component::*slot) : _slot(slot) {}
        void Add(Component& component);
        void Remove(Component& component);
        template <class F>
        void ForEach(F&& visit, bool includeAddedDuringVisit);

    private:
        void Compact();
        std::int32_t Component::*_slot;
        std::vector<Component*> _items;
        std::size_t _holes = 0;
        int _iterating = 0;
    };

    template <class F>
    void Invoke(Component& component, std::string_view hook, F&& call);

    SlotList _live{&Component::_updateSlot};
    SlotList _starts{&Component::_startSlot};
    std::vector<ObjectRef<Object>> _destroyQueue;
};

}  // namespace Korvel::Engine
