#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/resources/AssetReport.h"
#include "game/settings/IconMatrix.h"
#include "tools/level/Puzzle.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Game::Settings {
class Level;
}

namespace Korvel::Tools::Level {

// How a level starts its plays, as the solver needs it: the grid, the fixed layout or the dealing of
// shuffled pairs, its gravity features and the two pairs its tutorial guides a first play through.
class LevelPuzzle {
public:
    static constexpr std::string_view TUTORIAL_TYPE = "TutorialFeature";
    static constexpr std::array<const char*, 4> TUTORIAL_MEMBERS = {"tile1Position", "tile2Position",
                                                                    "tile3Position", "tile4Position"};
    static constexpr std::string_view GRAVITY_TYPE = "GravityFeature";
    static constexpr std::array<std::string_view, 4> DIRECTION_NAMES = {"Up", "Right", "Down", "Left"};

    // A level whose grid the loader accepted; root is its JSON, which gives the members of features.
    // Throws std::invalid_argument for fewer than one icon.
    LevelPuzzle(const Game::Settings::Level& level, const nlohmann::json& root);

    bool HasFixedLayout() const { return !_matrix.IsEmpty(); }
    bool HasTutorial() const { return _tutorial.has_value(); }
    // The fixed layout, its icon numbers wrapped round the icons drawn, opened by the tutorial's pairs.
    Puzzle Fixed() const;
    // The pairs the game's tile generation deals with the engine's generator seeded with seed, placed
    // row by row; the generator's state is put back afterwards.
    Puzzle Deal(std::uint32_t seed) const;

    // The cells of a tutorial feature's four tiles; absent or malformed members keep their defaults
    // (the loader reports malformed ones).
    static std::array<Engine::Vector2Int, 4> TutorialCells(const nlohmann::json& feature);
    // A gravity feature's settings ("direction": "Up", "Right", "Down" or "Left"; "rotation" and
    // "clockwise": booleans). An absent member keeps its default; a malformed one keeps it too and is
    // reported at path.member.
    static GravitySettings ReadGravity(const nlohmann::json& feature, Engine::AssetReport& report,
                                       const std::string& path);

private:
    Puzzle Empty() const;

    Engine::Vector2Int _size;
    std::int32_t _margin;
    std::int32_t _icons;
    Game::Settings::IconMatrix _matrix;
    std::vector<GravitySettings> _gravity;
    std::optional<std::array<Engine::Vector2Int, 4>> _tutorial;
};

}  // namespace Korvel::Tools::Level
