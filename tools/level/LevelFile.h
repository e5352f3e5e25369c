#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

namespace Korvel::Game::Settings {
class Level;
}

namespace Korvel::Tools::Level {

// A level file read as the game reads a level asset. Every problem goes to `err` as the validator prints
// it; nothing when the file is missing or has errors (unknown members are warnings only).
std::shared_ptr<const Game::Settings::Level> LoadLevelFile(const std::filesystem::path& file,
                                                           std::ostream& err);

}  // namespace Korvel::Tools::Level
