#pragma once

#include "engine/resources/AssetReport.h"
#include "tools/level/LevelPuzzle.h"
#include "tools/level/Solver.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace Korvel::Tools::Level {

// A level file as validate reads it: every problem, and the level's puzzle when the solver can play it
// (its grid, icons, layout and the gravity and tutorial features are sound; other problems do not
// matter to the solver).
struct CheckedLevel {
    std::vector<Engine::AssetProblem> problems;
    std::optional<LevelPuzzle> puzzle;
};

// Every problem of one level file, each with the file, the member and the reason: what the game's
// loader reports (malformed JSON, missing, unknown or mistyped members, grid settings the grid cannot be
// built with, unknown feature types), and what would spoil the play: fewer than two cells, a fixed layout
// outside the grid or with an icon number that appears an odd number of times, tutorial positions that
// hold no tile or do not form the taught pairs, gravity members that are not a direction or a boolean,
// bombs with a time of 0 or less, and reward thresholds that do not rise. Named assets (grid settings,
// rewards) are looked up in the assets folder. The solver is not run here.
CheckedLevel CheckLevelFile(const std::filesystem::path& file);
std::vector<Engine::AssetProblem> ValidateLevelFile(const std::filesystem::path& file);

// The solver's flags.
struct SolverOptions {
    static constexpr std::uint64_t DEFAULT_SEEDS = 20;

    // Positions a search may expand before it gives up as undecided.
    std::uint64_t budget = Solver::DEFAULT_BUDGET;
    // Deals of a level without a fixed layout, with the seeds 1 to seeds.
    std::uint64_t seeds = DEFAULT_SEEDS;
};

// Reads "--budget N" or "--seeds K" at arguments[index] into options and steps index over the value.
// False for any other argument, a missing value, or a value that is not a whole number from 1 on.
bool ReadSolverOption(std::span<const std::string_view> arguments, std::size_t& index,
                      SolverOptions& options);

// `korvel-level validate [--budget N] [--seeds K] FILE...`: one line per problem, "file: member: reason";
// for a playable fixed layout "file: solvable in M merges: (x1, y1)-(x2, y2) ..." or
// "file: undecided after N nodes; ..." (an unsolvable one is the problem
// "file: matrix: unsolvable: ..."); for a playable level without one
// "file: solvable without shuffle in X of K deals"; then "file: valid" for a file without problems.
// Returns the exit status: 1 when any file has a problem, 2 without files or with a malformed flag,
// else 0. An undecided layout is no problem.
int RunValidate(std::span<const std::string_view> arguments, std::ostream& out);

}  // namespace Korvel::Tools::Level
