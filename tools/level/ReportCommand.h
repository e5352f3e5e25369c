#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace Korvel::Tools::Level {

// `korvel-level report DIR|FILE... [--runs N] [--seed S] [--model person|fast] [--pace SECONDS]
// [--svg OUT.svg] [--margin M] [--jobs J] [--design DESIGN.md] [--strict]`: the difficulty report. The bot
// plays every level N times (default 10) as `simulate` does, play i of every level seeded with S + i - 1 (S
// defaults to 0), so `simulate FILE --runs N --seed S` replays a row. The levels come in the game's order
// (LevelOrder). Prints one aligned row per level (wins, win rate, median seconds of the won plays, shuffles
// and hints shown per play, bombs exploded, the median first moment without a connectable pair and in how
// many plays it came, the difficulty of LevelStats), a summary line, and a warning line for each drop: a
// level whose difficulty lies more than M (default 0.1) below the previous level's; then the CurveRules'
// findings as warnings, with the breathers and the last wave read from the design table (DesignTable;
// --design, else DESIGN.md beside the first level), and a "curve:" line counting them. With --svg it writes
// the difficulty curve as an SVG chart. With --jobs J (default 1) the levels are played in J processes; the
// output is the same.
//
// Returns 0, drops and broken rules included unless --strict, which returns 1 for a broken rule; 1 when a
// level file has problems (each on `err`; the other levels are still reported) or the chart cannot be
// written; 2 for bad arguments (with the usage on `err`). The game's warnings and errors go to `err`; when
// `errIsTerminal`, a long report shows its progress there.
int RunReport(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              bool errIsTerminal);

}  // namespace Korvel::Tools::Level
