#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Korvel::Core {

// Coloured log lines for traces that should stand out in the on-screen log.
class DebugExtension {
public:
    DebugExtension() = delete;

    // Logs (info) "<color=#RRGGBB>message</color>"; the alpha channel is ignored.
    static void LogColor(std::string_view message, Engine::Color color);
    // "RRGGBB" in upper-case hexadecimal.
    static std::string HexRgb(Engine::Color color);
};

}  // namespace Korvel::Core
