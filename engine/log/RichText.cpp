/*
 * Strips known tags in one left-to-right pass: at each '<' TagLength measures a tag to skip, and
 * other text is copied character by character. Names match case-sensitively, and opening and
 * closing tags are not paired up.
 */
#include "engine/log/RichText.h"

#include <array>

namespace Korvel::Engine {
namespace {

constexpr std::array<std::string_view, 5> TAGS = {"b", "i", "u", "color", "size"};

// Length of the tag starting at text[0] == '<', or 0 when it is not a known tag.
std::size_t TagLength(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos)
        return 0;
    std::string_view body = text.substr(1, close - 1);
    if (body.starts_with('/'))
        body.remove_prefix(1);
    // For "<color=#fff>" the name is "color" and the result 12. Without '=' find gives npos, so
    // substr keeps the whole body.
    std::string_view name = body.substr(0, body.find('='));
    for (auto tag : TAGS)
        if (name == tag)
            return close + 1;
    return 0;
}

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (std::size_t length = TagLength(text.substr(i)); length > 0) {
                i += length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace Korvel::Engine
