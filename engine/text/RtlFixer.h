#pragma once

#include <string>
#include <string_view>

namespace Korvel::Engine {

// Turns right-to-left text (Arabic, Hebrew) from logical order into the visual order a left-to-right
// text renderer needs, with Arabic letters replaced by their joined presentation forms. Each line is
// its own paragraph whose direction comes from its first strong character. Text without any
// right-to-left character is returned unchanged, byte for byte.
class RtlFixer {
  public:
    static std::string Fix(std::string_view text);
    static bool HasRightToLeft(std::u32string_view text);
};

}  // namespace Korvel::Engine
