/*
 * Scans the limits in order: with 50 and 100, a result of 49 gives the first band, 50 the second,
 * and 100 or more falls back to the last.
 */
#include "ui/popups/CongratulatoryText.h"

namespace Korvel::UI::Popup {

const CongratulatoryText* CongratulatoryText::Choose(std::span<const CongratulatoryText> bands,
                                                     std::int32_t result) {
    for (const CongratulatoryText& band : bands) {
        if (band.scoreCount > result)
            return &band;
    }
    return bands.empty() ? nullptr : &bands.back();
}

}  // namespace Korvel::UI::Popup
