#pragma once

#include <string>
#include <string_view>

namespace Korvel::Engine {

// Removes rich-text tags (<b>, </b>, <i>, <color=#..>, </color>, <size=..>) and keeps everything else,
// including '<' that does not open a known tag.
std::string StripRichText(std::string_view text);

}  // namespace Korvel::Engine
