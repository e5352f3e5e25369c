/*
 * Gives the solver a level's starting boards. The constructor takes the grid, icon count and
 * layout from the loaded Level, but gravity and tutorial cells from the raw JSON. Fixed and Deal
 * both start from Empty, which carries the size, margin and gravity, and then fill in the icons,
 * from the layout or from a seeded deal. Only Fixed adds the tutorial's opening.
 */
#include "tools/level/LevelPuzzle.h"

#include "engine/platform/Random.h"
#include "engine/resources/JsonReader.h"
#include "game/generators/TileSpecGenerator.h"
#include "game/settings/GridPositionJson.h"
#include "game/settings/Level.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Korvel::Tools::Level {
namespace {

using Engine::Vector2Int;
using nlohmann::json;

// Two pairs in a row: the first two cells are connected first, then the last two.
constexpr std::array<Vector2Int, 4> TUTORIAL_DEFAULTS = {Vector2Int{0, 1}, {0, 5}, {1, 5}, {0, 4}};

bool IsFeature(const json& feature, std::string_view type) {
    // The order of the tests matters: reading a missing member of a const object is undefined, and
    // get throws on a value that is not a string.
    return feature.is_object() && feature.contains("type") && feature["type"].is_string() &&
           feature["type"].get<std::string>() == type;
}

void ReadFlag(const json& feature, const char* member, bool& value, Engine::AssetReport& report,
              const std::string& path) {
    if (!feature.contains(member))
        return;
    if (feature[member].is_boolean())
        value = feature[member].get<bool>();
    else
        report.Error(path + "." + member, "must be true or false");
}

}  // namespace

LevelPuzzle::LevelPuzzle(const Game::Settings::Level& level, const json& root)
    : _size(level.GridSettings()->Size()),
      _margin(level.GridSettings()->Margin()),
      _icons(level.UniqueImages()),
      _matrix(level.ListLines().empty() ? Game::Settings::IconMatrix() : level.Matrix()) {
    // Fixed takes icon numbers modulo _icons, so zero must not get past this point.
    if (_icons < 1)
        throw std::invalid_argument("a level needs at least one icon");
    if (!root.is_object() || !root.contains("features") || !root["features"].is_array())
        return;
    Engine::AssetReport ignored("");
    // Every gravity feature is kept, in file order, but only the first tutorial counts.
    for (const json& feature : root["features"]) {
        if (IsFeature(feature, GRAVITY_TYPE))
            _gravity.push_back(ReadGravity(feature, ignored, ""));
        else if (IsFeature(feature, TUTORIAL_TYPE) && !_tutorial)
            _tutorial = TutorialCells(feature);
    }
}

Puzzle LevelPuzzle::Empty() const {
    Puzzle puzzle(_size, _margin);
    for (const GravitySettings& gravity : _gravity)
        puzzle.AddGravity(gravity);
    return puzzle;
}

// Needs HasFixedLayout, since it reads _matrix at each grid position. With 5 icons, a layout
// number 7 becomes icon 2.
Puzzle LevelPuzzle::Fixed() const {
    Puzzle puzzle = Empty();
    // As the tile generator does with the icons drawn for the play.
    for (std::int32_t y = 0; y < _size.y; ++y)
        for (std::int32_t x = 0; x < _size.x; ++x)
            puzzle.SetIcon({x, y}, _matrix(x, y) % _icons);
    if (_tutorial)
        puzzle.SetOpening({{(*_tutorial)[0], (*_tutorial)[1]}, {(*_tutorial)[2], (*_tutorial)[3]}});
    return puzzle;
}

Puzzle LevelPuzzle::Deal(std::uint32_t seed) const {
    // Saved and restored around the deal so that asking for a puzzle does not shift the random
    // sequence of the caller.
    const Engine::Random::State saved = Engine::Random::GetState();
    Engine::Random::InitState(seed);
    // Only the number of icons matters to the deal, not their pictures.
    const std::vector<std::string> icons(static_cast<std::size_t>(_icons));
    const auto tiles = Game::Generators::TileSpecGenerator::Pairs(_size.x * _size.y, icons);
    Engine::Random::SetState(saved);

    Puzzle puzzle = Empty();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // On a grid 6 wide, tile 14 lands at x = 2, y = 2.
        const auto x = static_cast<std::int32_t>(i % static_cast<std::size_t>(_size.x));
        const auto y = static_cast<std::int32_t>(i / static_cast<std::size_t>(_size.x));
        puzzle.SetIcon({x, y}, tiles[i].id);
    }
    return puzzle;
}

std::array<Vector2Int, 4> LevelPuzzle::TutorialCells(const json& feature) {
    std::array<Vector2Int, 4> cells = TUTORIAL_DEFAULTS;
    Engine::AssetReport ignored("");
    Engine::JsonReader reader(feature, ignored);
    for (std::size_t i = 0; i < cells.size(); ++i)
        Game::Settings::GridPositionJson::Read(reader, TUTORIAL_MEMBERS[i], cells[i]);
    // The feature has other members, such as its type, which the reader would otherwise report as
    // unknown when it goes.
    reader.SkipRemainingMembers();
    return cells;
}

GravitySettings LevelPuzzle::ReadGravity(const json& feature, Engine::AssetReport& report,
                                         const std::string& path) {
    GravitySettings gravity;
    if (feature.contains("direction")) {
        const json& direction = feature["direction"];
        bool known = false;
        // The index of the name becomes the enum value, so DIRECTION_NAMES must stay in the order
        // of Direction. A value that is not a string never enters the loop and is reported as
        // unknown.
        for (std::size_t value = 0; value < DIRECTION_NAMES.size() && direction.is_string(); ++value) {
            if (direction.get<std::string>() == DIRECTION_NAMES[value]) {
                gravity.direction = static_cast<Game::Features::Direction>(value);
                known = true;
            }
        }
        if (!known)
            report.Error(path + ".direction",
                         "unknown direction " + direction.dump() + " (Up, Right, Down or Left)");
    }
    ReadFlag(feature, "rotation", gravity.rotation, report, path);
    ReadFlag(feature, "clockwise", gravity.clockwise, report, path);
    return gravity;
}

}  // namespace Korvel::Tools::Level
