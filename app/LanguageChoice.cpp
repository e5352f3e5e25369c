/*
 * One constant table decides both which stored codes are accepted and the order the languages
 * cycle in; Next saves its pick, which ApplyStored reads back in a later run.
 */
#include "app/LanguageChoice.h"

#include "engine/locale/Localization.h"
#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <array>
#include <string>

namespace Korvel::App {
namespace {

struct Offered {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<Offered, 3> LANGUAGES{{{"en", "English"}, {"ru", "Русский"}, {"ar", "العربية"}}};

// Returns a pointer into LANGUAGES itself, which lets Next get an index by subtraction; null means
// the code is not offered.
const Offered* Find(std::string_view code) {
    const auto found = std::find_if(LANGUAGES.begin(), LANGUAGES.end(),
                                    [code](const Offered& language) { return language.code == code; });
    return found != LANGUAGES.end() ? &*found : nullptr;
}

}  // namespace

void LanguageChoice::ApplyStored(Engine::Localization& terms) {
    if (!Engine::StoredSettings::HasKey(STORED_KEY))
        return;
    const std::string code = Engine::StoredSettings::GetString(STORED_KEY);
    if (!Find(code)) {
        Engine::Log::Warning(
            Engine::Format("<b>[LanguageChoice]</b> Stored language '{0}' is not offered", code));
        return;
    }
    terms.SetLanguage(code);
}

std::string_view LanguageChoice::Next(Engine::Localization& terms) {
    const Offered* current = Find(terms.Language());
    // From "ru" (index 1) this gives 2, "ar"; from "ar" it gives 3, which the modulo below wraps
    // to 0, "en". A current language outside the table also leads to "en".
    const std::size_t index = current ? static_cast<std::size_t>(current - LANGUAGES.data()) + 1 : 0;
    const Offered& next = LANGUAGES[index % LANGUAGES.size()];
    terms.SetLanguage(next.code);
    Engine::StoredSettings::SetString(STORED_KEY, next.code);
    Engine::StoredSettings::Save();
    return next.name;
}

std::string_view LanguageChoice::NameOf(std::string_view code) {
    const Offered* language = Find(code);
    // The fallback views the caller's own characters, so it lasts only as long as they do.
    return language ? language->name : code;
}

}  // namespace Korvel::App
