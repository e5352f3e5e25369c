#pragma once

#include "engine/objects/Component.h"

#include <functional>
#include <vector>

namespace Korvel::UI::Widgets {

// What may cover a screen's scenery: popups whose dim lies over the whole screen.
// The ambient motion on this object and below it holds still while any of them is up, so an idle
// screen under a popup is one still picture, which the window does not redraw.
class AmbientCovers : public Engine::Component {
public:
    // A cover, which covers the screen while `shown` answers true (a popup from its opening to its closing).
    void Add(std::function<bool()> shown);
    bool Covered() const;

    // The covers on the component's object or the nearest enclosing one; null when there are none.
    static AmbientCovers* Above(Engine::Component& component);

private:
    std::vector<std::function<bool()>> _covers;
};

}  // namespace Korvel::UI::Widgets
