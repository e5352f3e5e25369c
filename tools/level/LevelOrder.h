#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {

// The level files a command names, in the order the game plays them. A directory stands for its
// ".json" files. Files that the game's level list ("Levels" in the assets folder) names come first, in
// its order and labelled with their level number; the others follow in the order given (a directory's
// by file name), labelled with their file name without extension. A file named twice counts once.
class LevelOrder {
public:
    struct Entry {
        std::filesystem::path file;
        std::string label;
    };

    // Nothing, with the reason on err, when a path is neither a file nor a directory.
    static std::optional<std::vector<Entry>> Of(std::span<const std::filesystem::path> paths,
                                                std::ostream& err);
};

}  // namespace Korvel::Tools::Level
