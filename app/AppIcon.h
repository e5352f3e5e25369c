#pragma once

#include "engine/render/Image.h"

#include <optional>

namespace Korvel::App {

// The desktop icon, painted with the game's own renderer so it keeps the game's look at every size:
// two equal tile cards on the game's navy, joined by the golden path with one turn, as a merge shows
// it. Needs the emoji font; nothing (with the font's error logged) without it.
class AppIcon {
public:
    static constexpr const char* NAME = "com.korvel.pairs";
    static constexpr const char* EMOJI = "🍓";

    static std::optional<Engine::Image> Paint(int size);
};

}  // namespace Korvel::App
