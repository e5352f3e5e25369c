#pragma once

#include <string>
#include <string_view>

namespace Korvel::Engine {

// UTF-8 <-> UTF-32 conversion for text that comes from assets, settings and localisation tables.
// Malformed bytes (stray continuation bytes, truncated or overlong sequences, surrogates) decode to
// U+FFFD each, so bad text shows up as replacement marks instead of breaking layout.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codepoint);
};

}  // namespace Korvel::Engine
