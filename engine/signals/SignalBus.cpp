/*
 * Keeps one handler list per signal type: Declare creates it, and Declared looks it up for
 * Subscribe and Fire.
 */
#include "engine/signals/SignalBus.h"

#include "engine/di/TypeName.h"

#include <stdexcept>
#include <string>

namespace Korvel::Engine {

void SignalBus::Declare(const std::type_info& type) {
    if (!_signals.try_emplace(type).second) {
        throw std::logic_error("Signal '" + TypeName(type) + "' is already declared");
    }
}

SignalBus::Handlers& SignalBus::Declared(const std::type_info& type, const char* action) {
    auto found = _signals.find(type);
    if (found == _signals.end()) {
        throw std::logic_error(std::string(action) + " undeclared signal '" + TypeName(type) + "'");
    }
    // The reference survives later declarations, as unordered_map does not move its elements when
    // it grows.
    return found->second;
}

}  // namespace Korvel::Engine
