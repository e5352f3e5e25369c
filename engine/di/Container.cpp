/*
 * Keeps the bindings, deferred work and injection states that the templates in the header build
 * on. Lookups walk from a container up through its parents, while states and work belong to one
 * container. BeginInjection and EndInjection must be paired, since together they move an object's
 * state and keep the thread's chain of types in step.
 */
#include "engine/di/Container.h"

#include "engine/di/TypeName.h"

namespace Korvel::Engine {
namespace {

// Types whose injection is under way, outermost first. One resolution chain is one call stack, even when
// it crosses from a scene container into its parent, so the chain lives with the thread.
thread_local std::vector<std::type_index> t_chain;

// With A and B under way and A requested again, the text reads "A -> B -> A".
std::string ChainText(std::type_index last) {
    std::string text;
    for (std::type_index type : t_chain) {
        text += TypeName(type) + " -> ";
    }
    return text + TypeName(last);
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container() {
    // Dependents were completed after their dependencies, so they go first.
    while (!_owned.empty()) {
        // Popping from the back fixes the order, which the vector's own destructor does not
        // promise.
        _owned.pop_back();
    }
}

void Container::Initialize() {
    // Work may append more work and reallocate the vector, so the loop uses an index and moves
    // each item out before running it.
    for (std::size_t i = 0; i < _work.size(); ++i) {
        auto work = std::move(_work[i]);
        work();
    }
    _work.clear();
    // Set last, so work added during the loop is queued behind the rest instead of running at
    // once.
    _initialized = true;
}

void Container::AddBinding(const std::type_info& contract, Resolver resolver) {
    if (!_bindings.try_emplace(contract, std::move(resolver)).second) {
        throw InjectionError("'" + TypeName(contract) + "' is already bound");
    }
}

// The nearest binding wins, and its container is returned too so that the resolver runs against
// the owner.
std::pair<const Container::Resolver*, Container*> Container::FindBinding(const std::type_info& contract) {
    for (Container* container = this; container; container = container->_parent) {
        if (auto found = container->_bindings.find(contract); found != container->_bindings.end()) {
            return {&found->second, container};
        }
    }
    return {nullptr, nullptr};
}

Container* Container::FindTracker(const ObjectKey& key) {
    for (Container* container = this; container; container = container->_parent) {
        if (container->_states.contains(key)) {
            return container;
        }
    }
    return nullptr;
}

void Container::Track(const ObjectKey& key) {
    // An existing state is kept, so tracking again never resets a finished object.
    _states.try_emplace(key, InjectState::Pending);
}

void Container::Untrack(const ObjectKey& key) {
    _states.erase(key);
}

void Container::AddWork(std::function<void()> work) {
    if (_initialized) {
        work();
    } else {
        _work.push_back(std::move(work));
    }
}

// An untracked object has no state: it joins the chain but is injected on every call.
bool Container::BeginInjection(const ObjectKey& key) {
    auto state = _states.find(key);
    if (state != _states.end()) {
        if (state->second == InjectState::Done) {
            return false;
        }
        if (state->second == InjectState::InProgress) {
            throw InjectionError("Circular dependency: " + ChainText(key.type));
        }
        state->second = InjectState::InProgress;
    }
    t_chain.push_back(key.type);
    return true;
}

void Container::EndInjection(const ObjectKey& key, bool succeeded) {
    t_chain.pop_back();
    // Looked up afresh because nested injections may have changed the map. Failure returns the
    // object to Pending, so a later attempt can retry.
    if (auto state = _states.find(key); state != _states.end()) {
        state->second = succeeded ? InjectState::Done : InjectState::Pending;
    }
}

void Container::ThrowUnresolved(const std::type_info& type) {
    throw InjectionError("Unable to resolve '" + TypeName(type) + "' (chain: " + ChainText(type) + ")");
}

}  // namespace Korvel::Engine
