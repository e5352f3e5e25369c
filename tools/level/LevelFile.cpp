/*
 * Turns a level file into a shared, read-only Level, collecting the problems of the JSON parse and
 * of the level reader in one report that is printed before the result is decided.
 */
#include "tools/level/LevelFile.h"

#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/settings/Level.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Korvel::Tools::Level {

std::shared_ptr<const Game::Settings::Level> LoadLevelFile(const std::filesystem::path& file,
                                                           std::ostream& err) {
    Engine::AssetReport report(file.string());
    std::optional<Game::Settings::Level> level;
    if (const std::optional<nlohmann::json> root = Engine::Resources::ParseFile(file, report)) {
        Engine::JsonReader reader(*root, report);
        level = Game::Settings::Level::FromJson(reader);
    }  // the reader reports unknown members when it goes
    for (const Engine::AssetProblem& problem : report.Problems())
        err << problem.ToString() << '\n';
    // Both tests are needed: a failed parse leaves no level, and a level that was read may still
    // have errors in the report.
    if (!level || report.HasErrors())
        return nullptr;
    return std::make_shared<const Game::Settings::Level>(std::move(*level));
}

}  // namespace Korvel::Tools::Level
