#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

#include <vector>

namespace Korvel::UI::Widgets {

// Holds a screen's wiring between its parts (a control's click to its popup's method) for as long as
// the screen's object lives, so no listener outlives what it calls.
class ConnectionKeeper final : public Engine::Component {
public:
    void Keep(Engine::Connection connection) { _connections.push_back(std::move(connection)); }

private:
    std::vector<Engine::Connection> _connections;
};

}  // namespace Korvel::UI::Widgets
