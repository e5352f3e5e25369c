/*
 * Derives a two-letter region code from the process's environment variables on every call, caching
 * nothing. Value tries the single-locale variables first, then the colon-separated LANGUAGE list,
 * and takes the first entry from which RegionOf extracts a region.
 */
#include "analytics/services/CountryCodeUserProperty.h"

#include "engine/resources/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Korvel::Analytics {

std::string CountryCodeUserProperty::Value() const {
    // The order in which the C library picks the locale of formats; a locale without a region ("C")
    // leaves the choice to the next, then to the language list of messages.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG", "LC_MESSAGES"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            if (std::string region = RegionOf(value); !region.empty()) {
                return region;
            }
        }
    }
    if (const char* languages = std::getenv("LANGUAGE")) {
        std::string_view list = languages;
        for (std::size_t start = 0; start < list.size();) {
            // The last entry has no colon after it, so npos is clamped to the list's size. For
            // en:pt_BR, the first pass reads en from 0 to 2 and the second reads pt_BR from 3 to
            // 8, giving BR.
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (std::string region = RegionOf(list.substr(start, end - start)); !region.empty()) {
                return region;
            }
            start = end + 1;
        }
    }
    return UNKNOWN_REGION;
}

void CountryCodeUserProperty::Read(Engine::JsonReader& reader) {
    reader.Optional("name", _name);
}

std::string CountryCodeUserProperty::RegionOf(std::string_view localeName) {
    // language[_REGION][.codeset][@modifier], or language-REGION
    std::size_t end = localeName.find_first_of(".@");
    // Cutting the suffix before looking for a separator keeps the hyphen of C.UTF-8 from counting
    // as one; without a suffix, npos takes the whole name.
    std::string_view name = localeName.substr(0, end);
    std::size_t separator = name.find_first_of("_-");
    if (separator == std::string_view::npos) {
        return {};
    }
    std::string_view region = name.substr(separator + 1);
    // The casts matter because isalpha is undefined for negative char values. Anything but two
    // letters is refused, so es_419 gives no region.
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1]))) {
        return {};
    }
    std::string code;
    for (char c : region) {
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace Korvel::Analytics
