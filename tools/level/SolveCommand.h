#pragma once

#include "tools/level/Solver.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace Korvel::Tools::Level {

// A solution as a JSON document, one merge a line:
//     {"level": "levels/level_001.json", "nodes": 9, "merges": [
//         {"from": [0, 0], "to": [0, 1]},
//         ...
//     ]}
std::string SolutionJson(std::string_view level, const SolveResult& solution);

// `korvel-level solve FILE --out SOLUTION.json [--budget N]`: solves the level's fixed layout and writes
// the solution. Prints the level's problems, as validate does, and then
// "FILE: solvable in M merges, written to SOLUTION.json", or "FILE: unsolvable: ..." /
// "FILE: undecided after N nodes; ..." (nothing is written then). Problems that do not touch the layout
// or the features the solver follows do not stop it. Returns 0 once the solution is written, 1 when the
// layout cannot be played, there is no fixed layout or no solution, or the file cannot be written, and
// 2 for malformed arguments.
int RunSolve(std::span<const std::string_view> arguments, std::ostream& out);

}  // namespace Korvel::Tools::Level
