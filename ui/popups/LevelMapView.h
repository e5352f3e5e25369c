#pragma once

#include <cstdint>

namespace Korvel::Engine {
class Transform;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

class LevelMap;

// The level map in the game's look: 🗺️, a winding path of round level nodes (the number, or 🔒 when
// locked, and three small stars under a won one), the previous and next page controls and the close
// control.
struct LevelMapView {
    LevelMap* map = nullptr;
    Widgets::Button* previous = nullptr;
    Widgets::Button* next = nullptr;
    Widgets::Button* close = nullptr;

    static LevelMapView Create(Engine::Transform& canvas, std::int32_t levelCount);
};

}  // namespace Korvel::UI::Popup
