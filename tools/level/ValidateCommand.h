#pragma once

#include "engine/resources/AssetReport.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace Korvel::Tools::Level {

// Every problem of one level file, each with the file, the member and the reason: what the game's
// loader reports (malformed JSON, missing, unknown or mistyped members, grid settings the grid cannot be
// built with, unknown feature types), and what would spoil the play: fewer than two cells, a fixed layout
// outside the grid or with an icon number that appears an odd number of times, tutorial positions that
// hold no tile or do not form the taught pairs, bombs with a time of 0 or less, and reward thresholds
// that do not rise. Named assets (grid settings, rewards) are looked up in the assets folder.
std::vector<Engine::AssetProblem> ValidateLevelFile(const std::filesystem::path& file);

// `korvel-level validate FILE...`: one line per problem, "file: member: reason", and "file: valid" for
// a file without any. Returns the exit status: 1 when any file has a problem, 2 without files, else 0.
int RunValidate(std::span<const std::string_view> files, std::ostream& out);

}  // namespace Korvel::Tools::Level
