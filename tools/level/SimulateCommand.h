#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace Korvel::Tools::Level {

// `korvel-level simulate FILE [--runs N] [--seed S] [--model person|fast] [--pace SECONDS] [--json]`:
// plays the level file N times (default 1) headless with the bot, as the player model (the default) or
// as the fast bot tapping every SECONDS of game time (default 0.6), run i with the engine's generator
// (and the model's) seeded with S + i (S defaults to 0). A run ends on victory, time over or a bomb
// explosion, without continuing; one that has not ended after an hour of game time stops as unfinished.
//
// Prints one line per run and a summary (wins out of runs, median time used, merges, shuffles and bombs
// exploded over all runs), or with --json one object:
//   {"level": FILE, "seed": S, "model": "person", "pace": P, "runs": [{"run": 1, "seed": S,
//    "outcome": "victory", "time_used": 41.2, "merges": 20, "shuffles": 1, "bombs_exploded": 0, "score": 57,
//    "hints_used": 0, "shuffles_used": 0, "refused_pairs": 1}, ...],
//   "summary": {"runs": N, "wins": W, "median_time_used": 41.2, "merges": ..., "shuffles": ...,
//    "bombs_exploded": ...}}
// with the outcomes "victory", "time_over", "bomb_exploded" and "unfinished". The game's own log keeps
// only its warnings and errors, on `err`. When `errIsTerminal`, a simulation that has taken more than a
// second of real time shows its progress on `err`, on one line it clears at the end.
//
// Returns 0; 1 when the level file has problems (each on `err`, as the validator prints them); 2 for bad
// arguments (with the usage on `err`).
int RunSimulate(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                bool errIsTerminal);

}  // namespace Korvel::Tools::Level
