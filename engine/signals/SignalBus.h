#pragma once

#include "engine/signals/CallbackList.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace Korvel::Engine {

// Typed signals of a scene: records fired to the current subscribers, synchronously, before Fire
// returns. Each signal type is declared once by the scene's installer; firing or subscribing to an
// undeclared type is a wiring mistake and throws std::logic_error naming the type. Delivery is safe
// against handlers that subscribe or unsubscribe during a fire, and fires may nest (see CallbackList).
// Main thread only.
class SignalBus {
public:
    template <class TSignal>
    void DeclareSignal() {
        Declare(typeid(TSignal));
    }

    // The handler takes the signal (const TSignal&) or nothing.
    template <class TSignal, class THandler>
    Connection Subscribe(THandler handler) {
        Handlers& handlers = Declared(typeid(TSignal), "Subscribed to");
        if constexpr (std::is_invocable_v<THandler&, const TSignal&>) {
            return handlers.Add([handler = std::move(handler)](const void* signal) mutable {
                handler(*static_cast<const TSignal*>(signal));
            });
        } else {
            static_assert(std::is_invocable_v<THandler&>, "a handler takes the signal or nothing");
            return handlers.Add([handler = std::move(handler)](const void*) mutable { handler(); });
        }
    }

    void Unsubscribe(Connection& connection) { connection.Disconnect(); }

    template <class TSignal>
    void Fire(const TSignal& signal) {
        Declared(typeid(TSignal), "Fired").Call(static_cast<const void*>(&signal));
    }

    // For signals without members.
    template <class TSignal>
    void Fire() {
        Fire(TSignal{});
    }

private:
    using Handlers = CallbackList<std::function<void(const void*)>>;

    void Declare(const std::type_info& type);
    Handlers& Declared(const std::type_info& type, const char* action);

    std::unordered_map<std::type_index, Handlers> _signals;
};

}  // namespace Korvel::Engine
