#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// The texts of the game's terms in the current language. Each language has a term table
// <folder>/<code>.json ({"terms": {"play": "Play", ...}}); a term missing from the current table comes
// from English, and a term missing there too shows as its key, with one warning per term. Main thread.
class Localization {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "en";

    // Tables from DefaultFolder(), in the system's language.
    Localization();
    Localization(std::filesystem::path folder, std::string_view language);

    // <assets>/locale, in the assets folder Resources uses (so an installed game finds its tables).
    static std::filesystem::path DefaultFolder();

    // The language whose table is in use ("en" when the asked one has none).
    const std::string& Language() const { return _language; }
    // Accepts codes and locale names ("ru", "pt-BR", "ru_RU.UTF-8"). A malformed code or one without a
    // table switches to English with a warning; true when the asked language's table is in use.
    bool SetLanguage(std::string_view language);

    std::string Get(std::string_view term) const;
    bool IsRightToLeft() const { return IsRightToLeft(_language); }

    static bool IsRightToLeft(std::string_view language);
    // The two- or three-letter language of a locale name, lower case; empty for "C", "POSIX" or
    // anything else that names no language.
    static std::string LanguageOf(std::string_view localeName);
    // From LANGUAGE (its first usable entry), LC_ALL, LC_MESSAGES, LANG, in that order; "en" if none.
    static std::string SystemLanguage();
    using EnvironmentReader = std::function<const char*(const char* name)>;
    static std::string SystemLanguage(const EnvironmentReader& environment);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    // False (with a log line) when the file is missing or malformed.
    bool LoadTable(const std::string& language, Table& table) const;

    std::filesystem::path _folder;
    std::string _language;
    Table _terms;
    Table _fallback;
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace Korvel::Engine
