/*
 * Reads the praise asset band by band, keeping only those that are complete and whose limit
 * exceeds the last one kept.
 */
#include "ui/popups/Congratulations.h"

#include "engine/resources/JsonReader.h"

namespace Korvel::UI::Popup {

Congratulations Congratulations::FromJson(Engine::JsonReader& reader) {
    Congratulations congratulations;
    reader.Optional("congratulatoryFormat", congratulations.format);
    reader.Array(
        "congratulatoryTexts", Engine::Presence::Required, [&](Engine::JsonReader& element, std::size_t) {
            CongratulatoryText band;
            if (!element.Required("text", band.text) || !element.Required("scoreCount", band.scoreCount))
                return;
            // Compares with the last accepted band, not the last one read: limits 50, 40, 60
            // report 40 and keep 50 and 60. Equal limits are refused too.
            if (!congratulations.texts.empty() &&
                band.scoreCount <= congratulations.texts.back().scoreCount) {
                element.Error("scoreCount", "the limits must rise from band to band");
                return;
            }
            congratulations.texts.push_back(std::move(band));
        });
    return congratulations;
}

}  // namespace Korvel::UI::Popup
