/*
 * Decides when component hooks run and shields the frame loop from exceptions they throw.
 * Activate, Enable and Disable keep two lists: _live for components that are active and enabled,
 * and _starts for those still waiting for Start. The Run and Send methods walk these lists, while
 * hooks may add or remove entries. RunStarts has to run before a new component receives updates.
 * Destruction is queued by QueueDestroy and carried out in FlushDestroys.
 */
#include "engine/objects/Lifecycle.h"

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Format.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Korvel::Engine {
namespace {

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

// _slot points to the component's member that holds its index in this list, so removal needs no
// search; a negative value means not listed.
void Lifecycle::SlotList::Add(Component& component) {
    if (component.*_slot >= 0)
        return;
    component.*_slot = static_cast<std::int32_t>(_items.size());
    _items.push_back(&component);
}

void Lifecycle::SlotList::Remove(Component& component) {
    std::int32_t slot = component.*_slot;
    if (slot < 0)
        return;
    // Erasing would shift entries under a running ForEach, so a hole is left and closed once no
    // walk, nested ones included, is active.
    _items[static_cast<std::size_t>(slot)] = nullptr;
    component.*_slot = -1;
    ++_holes;
    if (_iterating == 0)
        Compact();
}

template <class F>
void Lifecycle::SlotList::ForEach(F&& visit, bool includeAddedDuringVisit) {
    ++_iterating;
    // Entries are reached by index because an addition may reallocate the vector. With the count
    // fixed, a component disabled and enabled again during the walk lands beyond it and is not
    // visited twice.
    std::size_t count = _items.size();
    for (std::size_t i = 0; i < (includeAddedDuringVisit ? _items.size() : count); ++i) {
        if (Component* component = _items[i])
            visit(*component);
    }
    --_iterating;
    if (_iterating == 0 && _holes > 0)
        Compact();
}

// Closes the holes in place and keeps the order: with A, a hole and C, C moves from slot 2 to 1
// and the size becomes 2.
void Lifecycle::SlotList::Compact() {
    std::size_t kept = 0;
    for (Component* component : _items) {
        if (!component)
            continue;
        component->*_slot = static_cast<std::int32_t>(kept);
        _items[kept++] = component;
    }
    _items.resize(kept);
    _holes = 0;
}

template <class F>
void Lifecycle::Invoke(Component& component, std::string_view hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(
            Format("<b>[Runtime]</b> Exception in {0}.{1}: {2}", TypeName(component), hook, error.what()),
            &component.GameObject());
    } catch (...) {
        Log::Error(Format("<b>[Runtime]</b> Unknown exception in {0}.{1}", TypeName(component), hook),
                   &component.GameObject());
    }
}

void Lifecycle::Activate(Component& component) {
    if (!component._awoken) {
        // Set before the call, so a nested activation cannot run Awake twice. A disabled component
        // on an active object gets Awake too.
        component._awoken = true;
        Invoke(component, "Awake", [&] { component.Awake(); });
    }
    // Checked after Awake, which may have disabled the component or switched its object off.
    if (component._enabled && component.GameObject().ActiveInHierarchy())
        Enable(component);
}

void Lifecycle::Enable(Component& component) {
    if (component._enableCalled || component._destroying)
        return;
    // Flag and lists are updated before the hook, so an OnEnable that disables its own component
    // is undone properly by Disable.
    component._enableCalled = true;
    _live.Add(component);
    if (!component._started)
        _starts.Add(component);
    Invoke(component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    if (!component._enableCalled)
        return;
    component._enableCalled = false;
    _live.Remove(component);
    // A component disabled before its Start loses its place; the next Enable queues it again.
    _starts.Remove(component);
    Invoke(component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::NotifyDestroy(Component& component) {
    // Repeated here because OnDisable may have enabled the component again; the lists must not
    // keep a pointer to one about to be freed.
    _live.Remove(component);
    _starts.Remove(component);
    if (component._awoken)
        Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::RunStarts() {
    // Components enabled by a Start get theirs in the same pass, before any Update.
    _starts.ForEach(
        [this](Component& component) {
            // Removed and marked before the call, so Start runs once even if it throws or toggles
            // the component.
            _starts.Remove(component);
            component._started = true;
            Invoke(component, "Start", [&] { component.Start(); });
        },
        true);
}

void Lifecycle::RunFixedUpdates() {
    _live.ForEach(
        [this](Component& component) {
            // A component enabled since the last RunStarts is already in _live but must not be
            // updated before its Start.
            if (component._started)
                Invoke(component, "FixedUpdate", [&] { component.FixedUpdate(); });
        },
        false);
}

void Lifecycle::RunUpdates() {
    _live.ForEach(
        [this](Component& component) {
            if (component._started)
                Invoke(component, "Update", [&] { component.Update(); });
        },
        false);
}

void Lifecycle::RunLateUpdates() {
    _live.ForEach(
        [this](Component& component) {
            if (component._started)
                Invoke(component, "LateUpdate", [&] { component.LateUpdate(); });
        },
        false);
}

void Lifecycle::SendApplicationPause(bool paused) {
    _live.ForEach(
        [&](Component& component) {
            // Unlike the updates, application events do not check _started, so they can reach a
            // component before its Start.
            Invoke(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
        },
        false);
}

void Lifecycle::SendApplicationFocus(bool focused) {
    _live.ForEach(
        [&](Component& component) {
            Invoke(component, "OnApplicationFocus", [&] { component.OnApplicationFocus(focused); });
        },
        false);
}

void Lifecycle::SendApplicationQuit() {
    _live.ForEach(
        [this](Component& component) {
            Invoke(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
        },
        false);
}

void Lifecycle::QueueDestroy(Object& object) {
    // A second request for the same object is dropped, so it is queued once.
    if (object._destroyRequested)
        return;
    object._destroyRequested = true;
    _destroyQueue.emplace_back(object);
}

void Lifecycle::FlushDestroys() {
    while (!_destroyQueue.empty()) {
        std::vector<ObjectRef<Object>> batch;
        // OnDestroy hooks may queue more objects, so the batch is taken out first and the loop
        // repeats until nothing is left. A reference that no longer yields an object is skipped.
        batch.swap(_destroyQueue);
        for (const auto& reference : batch) {
            if (Object* object = reference.Get())
                object->DestroyNow();
        }
    }
}

}  // namespace Korvel::Engine
