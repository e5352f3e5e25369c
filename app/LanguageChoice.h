#pragma once

#include <string_view>

namespace Korvel::Engine {
class Localization;
}

namespace Korvel::App {

// The language the player picks on the pause screen: the game's term tables in turn, the choice kept
// in the stored settings under "Language" and applied at the next start unless --language names one.
// The texts switch at once; a right-to-left layout follows at the next screen.
class LanguageChoice {
public:
    static constexpr const char* STORED_KEY = "Language";

    // Applies the stored choice; an unknown stored code is logged and the current language stays.
    static void ApplyStored(Engine::Localization& terms);
    // Switches to the next language after the current one, stores it and returns its name.
    static std::string_view Next(Engine::Localization& terms);
    // The language's name in that language ("Русский"), or the code itself for a language not offered.
    static std::string_view NameOf(std::string_view code);
};

}  // namespace Korvel::App
