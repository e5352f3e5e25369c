/*
 * Turns the paths of a command into a labelled list of level files in playing order. Of first
 * expands directories into files, then looks each file up in the numbers from ListedLevels, drops
 * repeats and sorts. Both sides of the lookup go through Canonical, since the same file may be
 * spelled differently in the list and on the command line.
 */
#include "tools/level/LevelOrder.h"

#include "engine/resources/Resources.h"
#include "game/settings/LevelList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <system_error>

namespace Korvel::Tools::Level {
namespace {

std::filesystem::path Canonical(const std::filesystem::path& file) {
    // The error code keeps a path that cannot be resolved from throwing; such a path is compared
    // as it was written.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
    return error ? file : canonical;
}

// Each file of the game's level list and its level number (from 1); empty slots keep their numbers.
std::map<std::filesystem::path, std::size_t> ListedLevels() {
    std::map<std::filesystem::path, std::size_t> numbers;
    const std::shared_ptr<const nlohmann::json> list =
        Engine::Resources::LoadJson(Game::Settings::LevelList::ASSET_NAME);
    // Without a usable list the map stays empty, and every file then counts as unlisted.
    if (!list || !list->is_object() || !list->contains("levels") || !(*list)["levels"].is_array())
        return numbers;
    const nlohmann::json& levels = (*list)["levels"];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].is_string())
            continue;
        // emplace keeps the first entry, so a file listed in slots 2 and 5 is level 2.
        if (const auto file = Engine::Resources::FileOf(levels[i].get<std::string>()))
            numbers.emplace(Canonical(*file), i + 1);
    }
    return numbers;
}

}  // namespace

std::optional<std::vector<LevelOrder::Entry>> LevelOrder::Of(std::span<const std::filesystem::path> paths,
                                                             std::ostream& err) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> inside;
            // Does not descend into subdirectories.
            for (const auto& item : std::filesystem::directory_iterator(path, error)) {
                if (item.is_regular_file(error) && item.path().extension() == Engine::Resources::EXTENSION)
                    inside.push_back(item.path());
            }
            // The directory iterator gives no fixed order, so sorting keeps the result repeatable.
            std::sort(inside.begin(), inside.end());
            files.insert(files.end(), inside.begin(), inside.end());
        } else if (std::filesystem::is_regular_file(path, error)) {
            // A file named directly is taken whatever its extension.
            files.push_back(path);
        } else {
            err << "korvel-level report: no such level file or directory: " << path.string() << '\n';
            return std::nullopt;
        }
    }

    const std::map<std::filesystem::path, std::size_t> listed = ListedLevels();
    struct Ranked {
        std::size_t number;  // 0 when not listed
        Entry entry;
    };
    std::vector<Ranked> ranked;
    std::vector<std::filesystem::path> seen;
    for (const std::filesystem::path& file : files) {
        const std::filesystem::path canonical = Canonical(file);
        // The first spelling of a file is the one kept in its entry.
        if (std::find(seen.begin(), seen.end(), canonical) != seen.end())
            continue;
        seen.push_back(canonical);
        const auto found = listed.find(canonical);
        const std::size_t number = found == listed.end() ? 0 : found->second;
        ranked.push_back({number, {file, number ? std::to_string(number) : file.stem().string()}});
    }
    // Stable: the unlisted files keep the order given.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // Numbers 3, 0, 1, 0 come out as 1, 3, 0, 0: without this test the zeros of the unlisted
        // files would sort first.
        if ((a.number == 0) != (b.number == 0))
            return a.number != 0;
        return a.number < b.number;
    });
    std::vector<Entry> entries;
    for (Ranked& item : ranked)
        entries.push_back(std::move(item.entry));
    return entries;
}

}  // namespace Korvel::Tools::Level
