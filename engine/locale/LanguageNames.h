#pragma once

#include <string_view>

namespace Korvel::Engine {

// English names of languages, as the device record reports the system language ("Russian").
class LanguageNames {
public:
    // "Unknown" for a code that is not in the list.
    static std::string_view EnglishName(std::string_view languageCode);
};

}  // namespace Korvel::Engine
