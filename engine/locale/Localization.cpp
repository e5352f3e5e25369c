#include "engine/locale/Localization.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Korvel::Engine {
namespace {

constexpr const char* TAG = "<b>[Localization]</b> ";

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

Localization::Localization() : Localization(DefaultFolder(), SystemLanguage()) {}

// A missing English table is only logged: construction still succeeds, and terms found nowhere
// show as their keys.
Localization::Localization(std::filesystem::path folder, std::string_view language)
    : _folder(std::move(folder)) {
    LoadTable(FALLBACK_LANGUAGE, _fallback);
    SetLanguage(language);
}

std::filesystem::path Localization::DefaultFolder() {
    return Resources::Folder() / "locale";
}

bool Localization::SetLanguage(std::string_view language) {
    std::string code = LanguageOf(language);
    // Cleared on every call, even one that falls back, so a missing term is reported again for the
    // newly chosen language.
    _warned.clear();
    if (code.empty()) {
        Log::Warning(Format("{0}'{1}' is not a language; using English", TAG, language));
    } else if (code == FALLBACK_LANGUAGE) {
        // No file is read here, because the English texts are already in _fallback.
        _language = code;
        _terms.clear();
        return true;
    } else if (Table table; LoadTable(code, table)) {
        _language = code;
        // The whole map is replaced. LoadTable uses emplace, which keeps existing entries, so
        // filling _terms directly would leave the previous language's texts in place.
        _terms = std::move(table);
        return true;
    } else {
        Log::Warning(Format("{0}No term table for '{1}'; using English", TAG, code));
    }
    _language = FALLBACK_LANGUAGE;
    _terms.clear();
    return false;
}

std::string Localization::Get(std::string_view term) const {
    if (auto found = _terms.find(term); found != _terms.end()) {
        return found->second;
    }
    auto fallback = _fallback.find(term);
    bool inEnglish = fallback != _fallback.end();
    // With English selected, a hit in the fallback table is the proper text and deserves no
    // warning.
    if (inEnglish && _language == FALLBACK_LANGUAGE) {
        return fallback->second;
    }
    // insert reports true only for a term not yet in the set, which limits the log to one line per
    // term until the next SetLanguage.
    if (_warned.insert(std::string(term)).second) {
        if (inEnglish) {
            Log::Warning(Format("{0}Term '{1}' has no '{2}' text; showing English", TAG, term, _language));
        } else {
            Log::Warning(Format("{0}Term '{1}' is missing; showing its key", TAG, term));
        }
    }
    return inEnglish ? fallback->second : std::string(term);
}

bool Localization::LoadTable(const std::string& language, Table& table) const {
    // The code is checked by LanguageOf (letters only), so it cannot lead outside the folder.
    const std::filesystem::path path = _folder / (language + ".json");
    std::ifstream file(path);
    if (!file) {
        if (language == FALLBACK_LANGUAGE) {
            Log::Error(Format("{0}'{1}': the English term table is missing", TAG, path.string()));
        }
        return false;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (document.is_discarded()) {
        Log::Error(Format("{0}'{1}': not valid JSON", TAG, path.string()));
        return false;
    }
    // The order matters: indexing a JSON array by name would throw, and indexing an object without
    // the member would add a null one.
    if (!document.is_object() || !document.contains("terms") || !document["terms"].is_object()) {
        Log::Error(Format("{0}'{1}': terms: must be an object of texts", TAG, path.string()));
        return false;
    }
    for (const auto& [name, value] : document.items()) {
        if (name != "terms") {
            Log::Warning(Format("{0}'{1}': {2}: unknown member, ignored", TAG, path.string(), name));
        }
    }
    for (const auto& [term, text] : document["terms"].items()) {
        // A skipped entry is simply absent from the table, so Get treats it like any untranslated
        // term.
        if (!text.is_string()) {
            Log::Warning(Format("{0}'{1}': terms.{2}: not a text, ignored", TAG, path.string(), term));
            continue;
        }
        table.emplace(term, text.get<std::string>());
    }
    return true;
}

bool Localization::IsRightToLeft(std::string_view language) {
    std::string code = LanguageOf(language);
    return code == "ar" || code == "he" || code == "fa" || code == "ur";
}

// "pt-BR" is cut at '-' and gives "pt"; "C" and "POSIX" become "c" and "posix", whose lengths of 1
// and 5 are rejected.
std::string Localization::LanguageOf(std::string_view localeName) {
    std::string code(localeName.substr(0, localeName.find_first_of("_.@-")));
    // Converts ASCII letters only, independent of the C locale; other bytes pass through and fail
    // the letter check.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    bool valid = (code.size() == 2 || code.size() == 3) && std::all_of(code.begin(), code.end(), IsLetter);
    return valid ? code : std::string();
}

std::string Localization::SystemLanguage() {
    return SystemLanguage([](const char* name) { return std::getenv(name); });
}

// With LANGUAGE set to "C:de:fr" the first entry is rejected and "de" is returned. A variable that
// is unset or names no language passes the choice to the next one.
std::string Localization::SystemLanguage(const EnvironmentReader& environment) {
    if (const char* list = environment("LANGUAGE")) {
        std::string_view entries(list);
        while (!entries.empty()) {
            std::size_t colon = entries.find(':');
            if (std::string code = LanguageOf(entries.substr(0, colon)); !code.empty()) {
                return code;
            }
            // After the last entry the view must become empty: npos + 1 wraps to 0 and would
            // repeat that entry forever.
            entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = environment(name)) {
            if (std::string code = LanguageOf(value); !code.empty()) {
                return code;
            }
        }
    }
    return FALLBACK_LANGUAGE;
}

}  // namespace Korvel::Engine
