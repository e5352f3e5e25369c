/*
 * Gathers the machine's facts once, in the constructor, and hands them out afterwards. Text from
 * /sys, /proc and os-release is read by ReadFile, and ModelFrom and OperatingSystemFrom cut it
 * down to display strings with the small parsing helpers. Those two take text instead of paths, so
 * they touch no files themselves. A source that cannot be read arrives as empty text and leads to
 * the next fallback, not to an error. The device id is the one fact written back: it is read from
 * the data folder, or made and stored there through WriteDurably.
 */
#include "engine/device/DeviceFacts.h"

#include "engine/locale/LanguageNames.h"
#include "engine/locale/Localization.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/utsname.h>
#include <system_error>
#include <unistd.h>

namespace Korvel::Engine {
namespace {

constexpr const char* TAG = "<b>[DeviceFacts]</b> ";

// A file that is missing or cannot be opened gives an empty string, the same as an empty file, so
// callers test only for empty.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Trims and collapses runs of white space into single blanks.
std::string Tidy(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The cast matters: isspace is undefined for negative values, which UTF-8 bytes become
        // where char is signed.
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A blank is added only after other text, so leading white space vanishes and at most
            // one trailing blank is left to pop below.
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// The value of "key: value" or "KEY=value" lines; empty when absent.
std::string ValueOf(std::string_view text, std::string_view key, char separator) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first separator, so the value may contain more of them. The key is tidied
        // before the comparison: "model name\t: X" matches "model name" and gives "X". Case
        // counts, and the first matching line wins even when its value is empty.
        std::size_t at = line.find(separator);
        if (at != std::string::npos && Tidy(std::string_view(line).substr(0, at)) == key) {
            return Tidy(std::string_view(line).substr(at + 1));
        }
    }
    return {};
}

// os-release values may be quoted and may escape characters with a backslash.
std::string Unquote(std::string_view value) {
    // The size check keeps a lone quote from counting as both ends. Quotes go before escapes are
    // resolved, and a backslash in last place has nothing to escape and stays.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        out += value[i];
    }
    return out;
}

// Matches the whole name and its case, so the name must be tidied first.
bool IsPlaceholder(std::string_view name) {
    static constexpr std::array<std::string_view, 8> PLACEHOLDERS = {"To Be Filled By O.E.M.",
                                                                     "To be filled by O.E.M.",
                                                                     "System Product Name",
                                                                     "Default string",
                                                                     "Not Specified",
                                                                     "Not Applicable",
                                                                     "None",
                                                                     "Unknown"};
    return std::find(PLACEHOLDERS.begin(), PLACEHOLDERS.end(), name) != PLACEHOLDERS.end();
}

std::string NewUuid() {
    uuid_t uuid;
    uuid_generate_random(uuid);
    // 36 characters of text and the terminating null.
    char text[37];
    uuid_unparse_lower(uuid, text);
    return text;
}

// Writes through a temporary file and a rename, so a crash leaves either the old file or the new one.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // A short write counts as failure. The fsync comes before the rename so that the new name
    // never points to data still waiting to reach the disk.
    bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed.
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace

DeviceFacts::DeviceFacts(const std::filesystem::path& dataFolder, ScreenFacts screen)
    : _model(ModelFrom(ReadFile("/sys/class/dmi/id/product_name"), ReadFile("/proc/cpuinfo"))),
      _language(Localization::SystemLanguage()),
      _deviceId(LoadOrCreateDeviceId(dataFolder)),
      _screen(screen) {
    std::string osRelease = ReadFile("/etc/os-release");
    if (osRelease.empty()) {
        osRelease = ReadFile("/usr/lib/os-release");
    }
    // When uname fails, the release is passed as empty and the text starts with plain "Linux".
    utsname system{};
    _operatingSystem = OperatingSystemFrom(osRelease, uname(&system) == 0 ? system.release : "");
}

std::string_view DeviceFacts::SystemLanguageName() const {
    return LanguageNames::EnglishName(_language);
}

std::string_view DeviceFacts::ApplicationVersion() const {
    return KORVEL_APP_VERSION;
}

std::string DeviceFacts::ModelFrom(std::string_view dmiProductName, std::string_view cpuInfo) {
    std::string product = Tidy(dmiProductName);
    if (!product.empty() && !IsPlaceholder(product)) {
        return product;
    }
    // x86 names the CPU "model name"; ARM boards name the machine "Model".
    for (const char* key : {"model name", "Model", "Hardware"}) {
        if (std::string model = ValueOf(cpuInfo, key, ':'); !model.empty()) {
            return model;
        }
    }
    return "Linux PC";
}

std::string DeviceFacts::OperatingSystemFrom(std::string_view osRelease, std::string_view kernelRelease) {
    // "6.1.0-18-amd64" -> "6.1"
    std::string kernel(kernelRelease);
    std::size_t firstDot = kernel.find('.');
    if (firstDot != std::string::npos) {
        // Finds the end of the minor number: in "6.1.0-18-amd64" the first dot is at 1 and the
        // search stops at 3, leaving "6.1". For "6.1" it finds nothing and the whole text stays.
        // With no digit after the dot the release is kept uncut.
        std::size_t end = kernel.find_first_not_of("0123456789", firstDot + 1);
        if (end != firstDot + 1) {
            kernel = kernel.substr(0, end);
        }
    }
    std::string text = kernel.empty() ? "Linux" : "Linux " + kernel;
    std::string distribution = Unquote(ValueOf(osRelease, "PRETTY_NAME", '='));
    if (distribution.empty()) {
        distribution = Unquote(ValueOf(osRelease, "NAME", '='));
    }
    return distribution.empty() ? text : text + " / " + distribution;
}

std::string DeviceFacts::LoadOrCreateDeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / DEVICE_ID_FILE;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::string stored = Tidy(ReadFile(path));
        uuid_t parsed;
        // An id stored in upper case is accepted and returned in lower case; the file itself is
        // not rewritten.
        if (stored.size() == 36 && uuid_parse(stored.c_str(), parsed) == 0) {
            char canonical[37];
            uuid_unparse_lower(parsed, canonical);
            return canonical;
        }
        std::filesystem::path aside = path;
        aside += ".corrupt";
        Log::Warning(Format("{0}'{1}' holds no device id; kept as '{2}', making a new one", TAG,
                            path.string(), aside.filename().string()));
        std::filesystem::rename(path, aside, error);
    }
    std::string id = NewUuid();
    // The error is not looked at here: without the folder, WriteDurably cannot open its temporary
    // file and the failure is logged below.
    std::filesystem::create_directories(dataFolder, error);
    if (!WriteDurably(path, id + "\n")) {
        Log::Error(
            Format("{0}Could not store the device id in '{1}'; it lasts this run only", TAG, path.string()));
    }
    return id;
}

}  // namespace Korvel::Engine
