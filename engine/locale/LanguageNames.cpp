/*
 * Turns a language code into its English name by binary search over a table fixed at compile time
 * and ordered by code. Lookups allocate nothing, and the returned views point at string literals,
 * so callers may keep them for the whole run.
 */
#include "engine/locale/LanguageNames.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Korvel::Engine {
namespace {

// Sorted by code for the binary search.
constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},  {"kk", "Kazakh"},     {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"ur", "Urdu"},      {"uz", "Uzbek"},      {"vi", "Vietnamese"}, {"zh", "Chinese"},
};
// Pairs compare by code first, so an entry added out of order fails the build instead of making
// some lookups miss.
static_assert(std::is_sorted(std::begin(NAMES), std::end(NAMES)));

}  // namespace

// The match is exact and case-sensitive: "pt" gives "Portuguese", but "PT" and "pt-BR" give
// "Unknown".
std::string_view LanguageNames::EnglishName(std::string_view languageCode) {
    auto found =
        std::lower_bound(std::begin(NAMES), std::end(NAMES), languageCode,
                         [](const auto& entry, std::string_view code) { return entry.first < code; });
    // A miss stops at the next larger code ("pa" stops at "pl") or at the end, hence both checks.
    return found != std::end(NAMES) && found->first == languageCode ? found->second : "Unknown";
}

}  // namespace Korvel::Engine
