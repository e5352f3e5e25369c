#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Game::Settings {

// The art an icon collection's boards are painted with, read from the collection's "look":
// the card (a face gradient, a frame, a faint pattern on the face, the shadow), the board's background
// (a gradient with a soft pattern), the accent that hints glow in and the colours merges burst into.
// Every member is optional; a colour that is not "#RRGGBB" or "#RRGGBBAA" or a pattern nobody paints is
// reported and the default kept, so a typo never costs the collection.
struct CollectionLook {
    enum class CardPattern { None, Dots, Stripes, Checks, Waves };
    enum class BackgroundPattern { None, Bubbles, Diamonds, Stripes, Stars };

    Engine::Color accent = Engine::Color::FromHex(0xD48DDC);
    Engine::Color cardTop = Engine::Color::FromHex(0xFFFFFF);
    Engine::Color cardBottom = Engine::Color::FromHex(0xE4E9F2);
    Engine::Color frame = Engine::Color::FromHex(0xC9D1DE);
    Engine::Color shadow = Engine::Color::FromHex(0x0D1433);
    CardPattern cardPattern = CardPattern::None;
    Engine::Color backgroundTop = Engine::Color::FromHex(0x2A1C66);
    Engine::Color backgroundBottom = Engine::Color::FromHex(0x2A1C66);
    BackgroundPattern backgroundPattern = BackgroundPattern::None;
    std::vector<Engine::Color> particles{Engine::Color::FromHex(0xFFD54A), Engine::Color::FromHex(0xFFFFFF)};

    bool operator==(const CollectionLook&) const = default;

    static CollectionLook FromJson(Engine::JsonReader& reader);
    // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
    static bool ParseColor(std::string_view text, Engine::Color& color);
};

}  // namespace Korvel::Game::Settings
