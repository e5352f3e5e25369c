#include "engine/locale/Localization.h"

#include "engine/locale/LanguageNames.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace Korvel::Engine {
namespace {

// A folder of term tables written by the test.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel processes from sharing, and
        // deleting, each other's folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("korvel-locale-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
        WriteTable("en", R"({"terms": {"play": "Play", "level": "Level"}})");
        // "level" is left out on purpose: it is the term that has to fall back to English.
        WriteTable("ru", R"({"terms": {"play": "Играть"}})");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    void WriteTable(const std::string& language, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the table is fully on disk
        // before anything loads it.
        std::ofstream(_folder / (language + ".json")) << text;
    }

    std::filesystem::path _folder;
};

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKeyWarningOncePerTerm) {
    LogCapture capture;
    Localization localization(_folder, "ru");
    EXPECT_EQ("ru", localization.Language());
    EXPECT_EQ("Играть", localization.Get("play"));
    EXPECT_EQ("Level", localization.Get("level"));
    EXPECT_EQ("Level", localization.Get("level"));
    EXPECT_EQ("missing_term", localization.Get("missing_term"));
    EXPECT_EQ("missing_term", localization.Get("missing_term"));
    // Each term was asked for twice, so a count of one shows that the warning is not repeated.
    EXPECT_EQ(1u, capture.Count("Term 'level' has no 'ru' text"));
    EXPECT_EQ(1u, capture.Count("Term 'missing_term' is missing"));

    localization.SetLanguage("en");
    EXPECT_EQ("Play", localization.Get("play"));
    // The capture still holds the line from the Russian lookups; a count of one means the switch
    // to English added no other.
    EXPECT_EQ(1u, capture.Count("Term 'level'"));
}

TEST_F(LocalizationTest, LanguageWithoutATableOrNotALanguageGivesEnglish) {
    Localization localization(_folder, "ru");
    LogCapture capture;
    // The region and encoding are cut off before the lookup, which is why the warning names just
    // 'de'. A refused language also replaces the current one, here "ru", with English.
    EXPECT_FALSE(localization.SetLanguage("de_DE.UTF-8"));
    EXPECT_EQ("en", localization.Language());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No term table for 'de'"));

    // A code becomes part of a file name, so anything but letters is refused before it gets there.
    EXPECT_FALSE(localization.SetLanguage("../en"));
    EXPECT_FALSE(localization.SetLanguage("en/../ru"));
    EXPECT_EQ("en", localization.Language());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'../en' is not a language"));

    // Case is ignored and a hyphen ends the code as an underscore does, so "RU-ru" selects "ru".
    EXPECT_TRUE(localization.SetLanguage("RU-ru"));
    EXPECT_EQ("Играть", localization.Get("play"));
}

TEST_F(LocalizationTest, MalformedTablesAreReportedWithFileAndMember) {
    // Three degrees of damage: xx is cut off and does not parse, yy parses but has an array for
    // its terms, and zz has a usable table with one bad term and one unknown member. The first two
    // are refused with an error; zz loads with warnings.
    WriteTable("xx", "{\"terms\": {\"play\": ");
    WriteTable("yy", R"({"terms": ["Play"]})");
    WriteTable("zz", R"({"terms": {"play": "Spiel", "count": 3}, "version": 2})");
    Localization localization(_folder, "en");
    LogCapture capture;

    EXPECT_FALSE(localization.SetLanguage("xx"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "xx.json': not valid JSON"));
    EXPECT_FALSE(localization.SetLanguage("yy"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "yy.json': terms: must be an object"));
    EXPECT_EQ("Play", localization.Get("play"));

    EXPECT_TRUE(localization.SetLanguage("zz"));
    EXPECT_EQ("Spiel", localization.Get("play"));
    // The number was dropped while loading and English has no such term either, so the key itself
    // comes back.
    EXPECT_EQ("count", localization.Get("count"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "zz.json': terms.count: not a text"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "zz.json': version: unknown member"));
}

TEST_F(LocalizationTest, MissingEnglishTableIsAnErrorAndKeysShow) {
    // SetUp has already written this table, so it must go before Localization is constructed.
    std::filesystem::remove(_folder / "en.json");
    LogCapture capture;
    Localization localization(_folder, "ru");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "English term table is missing"));
    EXPECT_EQ("Играть", localization.Get("play"));
    // Neither table can supply the term: Russian lacks it and the English fallback is gone.
    EXPECT_EQ("level", localization.Get("level"));
}

TEST(Localization, ShippedTablesTranslateEveryEnglishTerm) {
    std::ifstream file(Localization::DefaultFolder() / "en.json");
    ASSERT_TRUE(file) << Localization::DefaultFolder();
    auto english = nlohmann::json::parse(file)["terms"];
    ASSERT_FALSE(english.empty());
    for (const char* language : {"ru", "ar"}) {
        // Made anew for each language, so a message about one is not blamed on the other.
        LogCapture capture;
        Localization localization(Localization::DefaultFolder(), language);
        ASSERT_EQ(language, localization.Language());
        for (const auto& [term, text] : english.items()) {
            // A missing translation would return the English text, so inequality reveals the
            // fallback. It also means that a translation spelled exactly like the English fails
            // here.
            EXPECT_NE(text.get<std::string>(), localization.Get(term)) << language << ": " << term;
        }
        EXPECT_TRUE(capture.Messages().empty()) << language;
    }
}

TEST(Localization, SystemLanguageFollowsTheEnvironmentInOrder) {
    using Environment = std::map<std::string, std::string>;
    const std::pair<Environment, std::string> cases[] = {
        {{}, "en"},
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ar_EG.UTF-8"}}, "ar"},
        {{{"LC_ALL", "C"}, {"LANG", "he_IL"}}, "he"},
        {{{"LANGUAGE", "pt_BR:en"}, {"LC_ALL", "ar_EG"}}, "pt"},
        {{{"LANGUAGE", ":C:sr@latin"}, {"LANG", "de"}}, "sr"},
        {{{"LANGUAGE", ""}, {"LANG", "uk_UA.UTF-8"}}, "uk"},
    };
    for (const auto& [environment, expected] : cases) {
        // Clang before 16 cannot capture a structured binding.
        const Environment& variables = environment;
        auto reader = [&variables](const char* name) -> const char* {
            auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        std::string description;
        for (const auto& [name, value] : environment) {
            description += name + "=" + value + " ";
        }
        EXPECT_EQ(expected, Localization::SystemLanguage(reader)) << description;
    }
}

TEST(Localization, RightToLeftLanguages) {
    for (const char* language : {"ar", "he", "fa", "ur", "ar_SA.UTF-8", "HE"}) {
        EXPECT_TRUE(Localization::IsRightToLeft(language)) << language;
    }
    // "arab" guards against matching by prefix, as it begins with the right-to-left code "ar".
    for (const char* language : {"en", "ru", "tr", "", "arab"}) {
        EXPECT_FALSE(Localization::IsRightToLeft(language)) << language;
    }
}

TEST(LanguageNames, EnglishNamesOfCodes) {
    EXPECT_EQ("Russian", LanguageNames::EnglishName("ru"));
    EXPECT_EQ("Afrikaans", LanguageNames::EnglishName("af"));
    EXPECT_EQ("Chinese", LanguageNames::EnglishName("zh"));
    EXPECT_EQ("English", LanguageNames::EnglishName("en"));
    EXPECT_EQ("Unknown", LanguageNames::EnglishName("xx"));
    EXPECT_EQ("Unknown", LanguageNames::EnglishName(""));
}

}  // namespace
}  // namespace Korvel::Engine
