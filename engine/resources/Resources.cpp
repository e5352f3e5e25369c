/*
 * Turns an asset name into a file under one folder, parses it as JSON and keeps the result for
 * later loads. LoadJson asks the cache first; on a miss, Read gets the path from FileOf, which
 * joins the name to Folder(), and ParseFile hands the text to ParseText. Problems gather in an
 * AssetReport that LoadJson writes to the log once, while a refused name is logged by FileOf
 * itself. Folder and cache share one State, taken from the current World, whose mutex is not held
 * while an asset is parsed or a message logged.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/world/World.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>

namespace Korvel::Engine {
namespace {

// The mutex is not recursive: code that holds it must not call Folder(), Cached() or Store(),
// which lock it themselves.
struct State {
    std::mutex mutex;
    std::filesystem::path folder;  // set or found
    bool found = false;
    // The type is part of the key because one name can be loaded both as raw JSON and as a typed
    // asset; it also tells the caller which type the const void pointer may be cast back to.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};

State& Current() {
    return World::Current().Get<State>();
}

// The DOM parser that keeps where and why the text failed instead of throwing: besides syntax errors,
// nlohmann refuses a number a double cannot hold (1e400) with an out_of_range error of its own.
class LocatingParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit LocatingParser(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

    // Hides the base class's handler. Returning false ends the parse, so position and message
    // belong to the first fault.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        _position = position;
        _message = error.what();
        return false;
    }

    // "parse error at line 3, column 7: ..." or "number overflow parsing '1e400' at line 1, column 6".
    std::string Problem(std::string_view text) const {
        // nlohmann starts its messages with a bracketed exception id; only the text after "] " is
        // kept.
        std::size_t start = _message.find("] ");
        std::string problem = start == std::string::npos ? _message : _message.substr(start + 2);
        if (problem.find(" line ") != std::string::npos)
            return problem;
        std::size_t line = 1;
        std::size_t column = 0;
        for (std::size_t i = 0; i < _position && i < text.size(); ++i) {
            column = text[i] == '\n' ? 0 : column + 1;
            line += text[i] == '\n' ? 1 : 0;
        }
        return Format("{0} at line {1}, column {2}", problem, static_cast<std::uint64_t>(line),
                      static_cast<std::uint64_t>(column));
    }

private:
    std::size_t _position = 0;
    std::string _message;
};

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// On Linux this link names the running binary. If it cannot be read the result is empty, and
// FindFolder then skips both places relative to the executable.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// A name as it can be shown in a log line: control bytes escaped.
std::string Printable(std::string_view name) {
    std::string text;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
            text += escaped;
        } else
            text += c;
    }
    return text;
}

// An empty result means the name is accepted. The empty name has to be ruled out first, since
// front() needs a character.
std::string_view RefusalReason(std::string_view name) {
    if (name.empty())
        return "empty name";
    if (name.find('\0') != std::string_view::npos)
        return "NUL byte in the name";
    if (name.find('\\') != std::string_view::npos)
        return "backslash in the name";
    if (name.front() == '/')
        return "absolute path";
    // Compares whole parts between slashes, so "a/../b" is refused but "a..b" passes. The <=
    // admits the empty part after a trailing slash; after the last part, start is size + 1 and the
    // loop ends.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return "\"..\" in the name";
        start = end + 1;
    }
    return {};
}

}  // namespace

std::filesystem::path Resources::FindFolder(std::string_view environmentValue,
                                            const std::filesystem::path& executableFolder) {
    // An explicit choice wins even when no such folder exists; Folder() then logs the error rather
    // than quietly using other data.
    if (!environmentValue.empty())
        return std::filesystem::path(environmentValue);
    if (!executableFolder.empty()) {
        if (IsFolder(executableFolder / "assets"))
            return executableFolder / "assets";
        // For an executable in /usr/bin this gives /usr/share/korvel-pairs/assets, with the ".."
        // folded away textually.
        std::filesystem::path installed =
            (executableFolder / ".." / "share" / "korvel-pairs" / "assets").lexically_normal();
        if (IsFolder(installed))
            return installed;
    }
    return std::filesystem::path(KORVEL_SOURCE_ASSETS_DIR);
}

std::filesystem::path Resources::FindFolder() {
    const char* variable = std::getenv(ENVIRONMENT_VARIABLE);
    return FindFolder(variable != nullptr ? variable : "", ExecutableFolder());
}

std::filesystem::path Resources::Folder() {
    auto& state = Current();
    std::unique_lock lock(state.mutex);
    if (state.found)
        return state.folder;
    const char* variable = std::getenv(ENVIRONMENT_VARIABLE);
    // A variable set to nothing counts as unset, just as in FindFolder, so the folder found is
    // still announced.
    const bool chosen = variable != nullptr && *variable != '\0';
    state.folder = FindFolder(chosen ? variable : "", ExecutableFolder());
    state.found = true;
    // Copied under the lock, because SetFolder may replace state.folder on another thread once the
    // lock is released for logging.
    std::filesystem::path folder = state.folder;
    lock.unlock();
    // A found folder is said once, so that a run shows which copy of the data it reads (installed,
    // beside the executable, source tree); one chosen through the variable needs no telling.
    if (!IsFolder(folder))
        Log::Error(Format("<b>[Resources]</b> No assets folder at {0}; set {1}", folder.string(),
                          ENVIRONMENT_VARIABLE));
    else if (!chosen)
        Log::Info(Format("<b>[Resources]</b> Assets from {0}", folder.string()));
    return folder;
}

void Resources::SetFolder(std::filesystem::path folder) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.folder = std::move(folder);
    // An empty folder clears the flag, so the next Folder() call searches again. The cache goes
    // too, since its assets came from the previous folder.
    state.found = !state.folder.empty();
    state.cache.clear();
}

std::optional<std::filesystem::path> Resources::FileOf(std::string_view name) {
    std::string_view refusal = RefusalReason(name);
    if (!refusal.empty()) {
        Log::Error(
            Format("<b>[Resources]</b> Refused the asset name \"{0}\": {1}", Printable(name), refusal));
        return std::nullopt;
    }
    std::filesystem::path file = Folder() / std::filesystem::path(name);
    // Appends to the file name instead of replacing an extension: "a.b" becomes "a.b.json".
    file += EXTENSION;
    return file;
}

std::optional<nlohmann::json> Resources::ParseFile(const std::filesystem::path& file, AssetReport& report) {
    // Binary mode keeps the bytes as they are, so that reported positions match the file.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        report.Error({}, "cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseText(text.str(), report);
}

std::optional<nlohmann::json> Resources::ParseText(std::string_view text, AssetReport& report) {
    nlohmann::json root;
    LocatingParser parser(root);
    if (nlohmann::json::sax_parse(text, &parser))
        return root;
    report.Error({}, "malformed JSON: " + parser.Problem(text));
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::Read(std::string_view name, AssetReport& report) {
    std::optional<std::filesystem::path> file = FileOf(name);
    if (!file)
        return std::nullopt;
    std::error_code ignored;
    // A missing file is only a warning, whereas one that exists but cannot be opened or parsed is
    // an error. The error_code overload keeps a failed lookup from throwing.
    if (!std::filesystem::is_regular_file(*file, ignored)) {
        report.Warning({}, "no such asset in " + Folder().string());
        return std::nullopt;
    }
    return ParseFile(*file, report);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view name) {
    if (auto cached = Cached(typeid(nlohmann::json), name))
        return std::static_pointer_cast<const nlohmann::json>(cached);
    AssetReport report(std::string(name) + EXTENSION);
    std::optional<nlohmann::json> json = Read(name, report);
    report.WriteToLog();
    // Failures are not cached: the next load of this name reads the file again and logs again.
    if (!json)
        return nullptr;
    auto asset = std::make_shared<const nlohmann::json>(std::move(*json));
    Store(typeid(nlohmann::json), name, asset);
    return asset;
}

void Resources::ClearCache() {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.cache.clear();
}

std::shared_ptr<const void> Resources::Cached(std::type_index type, std::string_view name) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    auto found = state.cache.find({type, std::string(name)});
    return found == state.cache.end() ? nullptr : found->second;
}

void Resources::Store(std::type_index type, std::string_view name, std::shared_ptr<const void> asset) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    // Loading runs outside the lock, so two threads may both miss and load the same name. The
    // later one replaces the entry, and the earlier asset lives on through the pointers already
    // handed out.
    state.cache.insert_or_assign({type, std::string(name)}, std::move(asset));
}

}  // namespace Korvel::Engine
