#pragma once

#include "engine/log/Log.h"
#include "engine/signals/CallbackList.h"
#include "engine/signals/Connection.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Korvel::Engine {

// The callbacks of a frame hook or an engine event, run in the order they were added, with the safety
// rules of CallbackList. An exception from a callback is logged and the others still run.
template <class... Args>
class HookList {
public:
    using Hook = std::function<void(Args...)>;

    Connection Add(Hook hook) { return _hooks.Add(std::move(hook)); }

    void Invoke(Args... args) {
        _hooks.Dispatch([&](Hook& hook) {
            try {
                hook(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("<b>[Hooks]</b> Exception in a callback: ") + error.what());
            } catch (...) {
                Log::Error("<b>[Hooks]</b> Unknown exception in a callback");
            }
        });
    }

private:
    CallbackList<Hook> _hooks;
};

}  // namespace Korvel::Engine
