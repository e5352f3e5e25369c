/*
 * Wraps a message in a rich-text colour tag, with digits from HexRgb, and logs it.
 */
#include "core/development/DebugExtension.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <cstdio>

namespace Korvel::Core {

void DebugExtension::LogColor(std::string_view message, Engine::Color color) {
    Engine::Log::Info(Engine::Format("<color=#{0}>{1}</color>", HexRgb(color), message));
}

std::string DebugExtension::HexRgb(Engine::Color color) {
    // Six digits plus the terminating null: bytes 255, 128 and 0 give "FF8000".
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Engine::Color::ToByte(color.r),
                  Engine::Color::ToByte(color.g), Engine::Color::ToByte(color.b));
    return text;
}

}  // namespace Korvel::Core
