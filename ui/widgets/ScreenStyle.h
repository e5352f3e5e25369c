#pragma once

#include "engine/math/Color.h"

namespace Korvel::UI::Widgets {

// The one look of the game's screens: a dimmed backdrop, white rounded cards with a soft shadow, an
// emoji accent over a violet title, candy-coloured pill buttons and dark slate text. Sizes are UI units
// of the 1080 x 1920 reference canvas.
struct ScreenStyle {
    static constexpr Engine::Color BACKDROP{0.078f, 0.039f, 0.18f, 0.62f};
    static constexpr Engine::Color CARD_TOP = Engine::Color::FromHex(0xFFFFFF);
    static constexpr Engine::Color CARD_BOTTOM = Engine::Color::FromHex(0xEEF0FF);
    static constexpr Engine::Color TITLE = Engine::Color::FromHex(0x5B3DF5);
    static constexpr Engine::Color TEXT = Engine::Color::FromHex(0x3A3F5C);
    static constexpr Engine::Color TEXT_SOFT = Engine::Color::FromHex(0x7A7F9E);
    static constexpr Engine::Color TEXT_ON_COLOUR = Engine::Color::FromHex(0xFFFFFF);
    static constexpr Engine::Color WELL = Engine::Color::FromHex(0xDFE3F6);
    static constexpr Engine::Color PROGRESS = Engine::Color::FromHex(0xFFC21A);

    // Button colours, top to bottom of the pill.
    struct ButtonColours {
        Engine::Color top;
        Engine::Color bottom;
        Engine::Color text;
    };
    static constexpr ButtonColours PRIMARY{Engine::Color::FromHex(0x6BE38A), Engine::Color::FromHex(0x2DB84F),
                                           TEXT_ON_COLOUR};
    static constexpr ButtonColours VIDEO{Engine::Color::FromHex(0xFFC35C), Engine::Color::FromHex(0xFF8A1F),
                                         TEXT_ON_COLOUR};
    static constexpr ButtonColours SECONDARY{Engine::Color::FromHex(0xE3E6F3),
                                             Engine::Color::FromHex(0xC3C8DE), TEXT};

    static constexpr const char* TITLE_FONT = "DejaVuSans-Bold";
    static constexpr const char* BODY_FONT = "DejaVuSans";
    static constexpr int TITLE_SIZE = 64;
    static constexpr int BODY_SIZE = 40;
    static constexpr int BUTTON_TEXT_SIZE = 46;
    static constexpr int SMALL_SIZE = 32;

    static constexpr float CARD_RADIUS = 56;
    static constexpr float BUTTON_RADIUS = 48;
    static constexpr float PANEL_WIDTH = 900;
    static constexpr float BUTTON_HEIGHT = 128;
    // Procedural pictures are painted at twice the canvas units, so they stay sharp on dense screens.
    static constexpr float SPRITE_DENSITY = 2;
};

}  // namespace Korvel::UI::Widgets
