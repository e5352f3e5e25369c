/*
 * Picks one candidate path by precedence and makes it an absolute folder on disk. Resolve stops at
 * the first source that names something, so a flag or variable whose folder cannot be created
 * gives an empty path instead of falling through to the next source. The helpers log their own
 * failures and report them as an empty path.
 */
#include "engine/sdl/DataFolder.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace Korvel::Engine {
namespace {

std::filesystem::path PreferenceFolder() {
    // SDL joins an empty XDG_DATA_HOME with the application's folder and creates it at the filesystem
    // root; an empty value means unset.
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    if (xdgDataHome != nullptr && *xdgDataHome == '\0')
        unsetenv("XDG_DATA_HOME");
    char* path = SDL_GetPrefPath(DataFolder::ORGANIZATION, DataFolder::APPLICATION);
    if (path == nullptr) {
        Log::Error(Format("<b>[DataFolder]</b> No preference folder: {0}", SDL_GetError()));
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    // SDL ends the path with a separator; "/data/Korvel/" becomes "/data/Korvel", while a bare "/"
    // is kept by the size check.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::filesystem::path Create(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (!error)
        std::filesystem::create_directories(absolute, error);
    if (error || !std::filesystem::is_directory(absolute)) {
        Log::Error(Format("<b>[DataFolder]</b> Cannot create the data folder {0}: {1}", folder.string(),
                          error ? error.message() : "not a folder"));
        return {};
    }
    return absolute.lexically_normal();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view flagValue) {
    if (!flagValue.empty())
        return Create(std::filesystem::path(flagValue));
    const char* variable = std::getenv(ENVIRONMENT_VARIABLE);
    if (variable != nullptr && *variable != '\0')
        return Create(variable);
    std::filesystem::path preferences = PreferenceFolder();
    // An empty path was already logged by PreferenceFolder, so it is returned without going
    // through Create.
    return preferences.empty() ? preferences : Create(preferences);
}

}  // namespace Korvel::Engine
