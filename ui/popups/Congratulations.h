#pragma once

#include "ui/popups/CongratulatoryText.h"

#include <string>
#include <vector>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::UI::Popup {

// The victory popup's praise, a data asset: the format and the bands, whose texts are terms of the term
// tables, in order of rising limits.
//
//     {"congratulatoryFormat": "{0}", "congratulatoryTexts": [{"text": "congratulation_nice", "scoreCount":
//     50}, ...]}
struct Congratulations {
    static constexpr const char* RESOURCE_NAME = "congratulations";

    std::string format = "{0}";
    std::vector<CongratulatoryText> texts;

    // Limits that do not rise are reported: the band search would skip bands.
    static Congratulations FromJson(Engine::JsonReader& reader);
};

}  // namespace Korvel::UI::Popup
