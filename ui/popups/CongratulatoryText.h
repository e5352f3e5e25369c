#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Korvel::UI::Popup {

// A band of results and the praise shown for it; scoreCount is the band's upper limit, exclusive.
struct CongratulatoryText {
    std::string text;
    std::int32_t scoreCount = 0;

    // The first band whose limit lies above the result, or the last band for results beyond them all;
    // null without bands. The bands are listed in order of rising limits.
    static const CongratulatoryText* Choose(std::span<const CongratulatoryText> bands, std::int32_t result);
};

}  // namespace Korvel::UI::Popup
