/*
 * Turns a collection's JSON look into a CollectionLook, starting from the struct's defaults and
 * overwriting just the members that parse. Colours go through ParseColor and patterns through name
 * tables; a bad value yields a warning on the reader and reading goes on with the next member.
 */
#include "game/settings/CollectionLook.h"

#include "engine/resources/JsonReader.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Korvel::Game::Settings {
namespace {

// Relies on ParseColor leaving the colour untouched when it fails: that is what keeps the default.
void ReadColor(Engine::JsonReader& reader, std::string_view member, Engine::Color& color) {
    std::string text;
    if (reader.Optional(member, text) && !CollectionLook::ParseColor(text, color))
        reader.Warning(member,
                       "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA), the default is kept");
}

// The pattern type and table size are deduced from the table, so both enums share this lookup.
// Names must match exactly: "Dots" is reported as unknown, "dots" is found.
template <class Pattern, std::size_t N>
void ReadPattern(Engine::JsonReader& reader, std::string_view member,
                 const std::array<std::pair<std::string_view, Pattern>, N>& names, Pattern& pattern) {
    std::string text;
    if (!reader.Optional(member, text))
        return;
    for (const auto& [name, value] : names)
        if (name == text) {
            pattern = value;
            return;
        }
    reader.Warning(member, "unknown pattern \"" + text + "\", the default is kept");
}

constexpr std::array<std::pair<std::string_view, CollectionLook::CardPattern>, 5> CARD_PATTERNS{{
    {"none", CollectionLook::CardPattern::None},
    {"dots", CollectionLook::CardPattern::Dots},
    {"stripes", CollectionLook::CardPattern::Stripes},
    {"checks", CollectionLook::CardPattern::Checks},
    {"waves", CollectionLook::CardPattern::Waves},
}};

constexpr std::array<std::pair<std::string_view, CollectionLook::BackgroundPattern>, 5> BACKGROUND_PATTERNS{{
    {"none", CollectionLook::BackgroundPattern::None},
    {"bubbles", CollectionLook::BackgroundPattern::Bubbles},
    {"diamonds", CollectionLook::BackgroundPattern::Diamonds},
    {"stripes", CollectionLook::BackgroundPattern::Stripes},
    {"stars", CollectionLook::BackgroundPattern::Stars},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Zero is a valid digit, so failure needs a negative value.
    return -1;
}

}  // namespace

bool CollectionLook::ParseColor(std::string_view text, Engine::Color& color) {
    // The lengths include the '#': 7 is six digits, 9 is eight.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return false;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return false;
        // Each digit moves the earlier ones up four bits: "#2A1C66" goes 0x2, 0x2A, 0x2A1 and ends
        // as 0x2A1C66. Eight digits exactly fill the 32 bits, so none is lost.
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // Written only once every digit has passed. The flag tells FromHex whether the value has alpha
    // digits.
    color = Engine::Color::FromHex(value, text.size() == 9);
    return true;
}

CollectionLook CollectionLook::FromJson(Engine::JsonReader& reader) {
    CollectionLook look;
    ReadColor(reader, "accent", look.accent);
    ReadColor(reader, "cardTop", look.cardTop);
    ReadColor(reader, "cardBottom", look.cardBottom);
    ReadColor(reader, "frame", look.frame);
    ReadColor(reader, "shadow", look.shadow);
    ReadPattern(reader, "cardPattern", CARD_PATTERNS, look.cardPattern);
    ReadColor(reader, "backgroundTop", look.backgroundTop);
    ReadColor(reader, "backgroundBottom", look.backgroundBottom);
    ReadPattern(reader, "backgroundPattern", BACKGROUND_PATTERNS, look.backgroundPattern);
    std::vector<std::string> particles;
    if (reader.Optional("particles", particles)) {
        // Gathered apart from the defaults, so a valid list replaces them instead of adding to
        // them. Bad entries are skipped one by one: a list of three with one typo gives two
        // colours.
        std::vector<Engine::Color> colors;
        for (const std::string& text : particles) {
            Engine::Color color;
            if (ParseColor(text, color))
                colors.push_back(color);
            else
                reader.Warning("particles",
                               "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA), left out");
        }
        // An empty list, or one with no valid colour, keeps the default particles, so the look is
        // never left without any.
        if (!colors.empty())
            look.particles = std::move(colors);
    }
    return look;
}

}  // namespace Korvel::Game::Settings
