// korvel-level: the level designer's tool. Each subcommand lives in its own file and is listed below.

#include "engine/world/World.h"
#include "game/features/FeatureTypes.h"
#include "tools/level/PairCommand.h"
#include "tools/level/PathCommand.h"
#include "tools/level/QueryLoop.h"
#include "tools/level/ReportCommand.h"
#include "tools/level/SimulateCommand.h"
#include "tools/level/SolveCommand.h"
#include "tools/level/ValidateCommand.h"

#include <iostream>
#include <span>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using Korvel::Tools::Level::RunQueryLoop;

// One row of the subcommand table. The run member is a plain function pointer, so each command
// needs a free function of this shape; what it returns becomes the exit status of the process.
struct Command {
    std::string_view name;
    std::string_view summary;
    // The arguments after the command's name.
    int (*run)(std::span<const std::string_view> arguments);
};

// Takes its input from the query lines alone; words after the command's name are ignored.
int RunPath(std::span<const std::string_view>) {
    return RunQueryLoop(std::cin, std::cout, Korvel::Tools::Level::AnswerPathQuery);
}
int RunPair(std::span<const std::string_view>) {
    return RunQueryLoop(std::cin, std::cout, Korvel::Tools::Level::AnswerPairQuery);
}
// The wrappers bind the process's streams, so the commands themselves write to whatever stream
// they are given. The qualified name is needed, because inside this function the bare one finds
// the wrapper itself.
int RunValidate(std::span<const std::string_view> arguments) {
    return Korvel::Tools::Level::RunValidate(arguments, std::cout);
}
int RunSolve(std::span<const std::string_view> arguments) {
    return Korvel::Tools::Level::RunSolve(arguments, std::cout);
}
// An ostream cannot tell whether it leads to a terminal, so the question is put to the file
// descriptor here and passed on as a flag. It concerns standard error only: sending standard
// output to a file does not change it.
int RunSimulate(std::span<const std::string_view> arguments) {
    return Korvel::Tools::Level::RunSimulate(arguments, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
int RunReport(std::span<const std::string_view> arguments) {
    return Korvel::Tools::Level::RunReport(arguments, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}

// Read both by main to find a command and by PrintHelp to list them, in this order. A new
// subcommand needs a wrapper above and a row here; names must differ, as the first match is run.
constexpr Command COMMANDS[] = {
    {"path", "the connecting path between two cells", RunPath},
    {"pair", "the first connectable pair the pair search reports", RunPair},
    {"validate", "every problem of level files, and whether they can be cleared: validate FILE...",
     RunValidate},
    {"solve", "a solution of a fixed layout: solve FILE --out SOLUTION.json", RunSolve},
    {"simulate",
     "the bot plays a level: simulate FILE [--runs N] [--seed S] [--model person|fast] [--pace SECONDS] "
     "[--json]",
     RunSimulate},
    {"report",
     "the bot's difficulty report over levels: report DIR|FILE... [--runs N] [--seed S] [--model "
     "person|fast] "
     "[--svg OUT.svg] [--margin M] [--jobs J] [--design DESIGN.md] [--strict]",
     RunReport},
};

// Nothing ties this text to the code, so it has to be kept in step by hand: the defaults 200000
// and 20, for instance, repeat Solver::DEFAULT_BUDGET and SolverOptions::DEFAULT_SEEDS. The HELP
// delimiter is needed because the text contains a parenthesis followed by a quote, which would end
// a plain raw string. The line break right after the opening gives the blank line below the
// command list.
constexpr std::string_view HELP_TEXT = R"HELP(
Queries are read from standard input, one JSON object a line:
  path   {"rows": ["AB.C", "..BA"], "margin": 1, "from": [0, 0], "to": [3, 1]}
         -> {"path": [[0, 0], [0, -1], ...]}   every cell passed, start first; [] when there is none
  pair   {"rows": ["AB.C", "..BA"], "margin": 1}
         -> {"pair": [[x1, y1], [x2, y2]]}  or  {"pair": null}
rows[y] is row y, read from the left (x); "." is an empty cell, any other character is a tile whose icon
is that character. "margin" (default 1) is the width of the free band around the grid that paths may
use. "from" and "to" are cells of the grid. The pair search lists the tiles in row order (y outer, x
inner).

Every query gets exactly one answer line on standard output, flushed at once. A malformed query (not
JSON, an unknown or missing member, rows of unequal length, a cell outside the grid) is answered with
{"error": "line N: reason"} on standard output, and the tool goes on with the next line; nothing is
written to standard error. Blank lines are skipped. The exit code is 0 once the input ends, and 2 for
an unknown subcommand.

validate [--budget N] [--seeds K] FILE... reads the level files named on the command line and prints
one line per problem, "file: member: reason". Grid settings and rewards named in a level are looked up
in the assets folder (KORVEL_ASSETS_DIR, else the one beside the tool). It then decides whether the
level can be cleared completely without a shuffle, by a search over merge orders that follows the game's
connection rule, its gravity features and its tutorial's first two pairs:
  file: solvable in M merges: (x1, y1)-(x2, y2) ...   a fixed layout, with one solution (first tap first)
  file: matrix: unsolvable: ...                       a fixed layout no order of merges clears (a problem)
  file: undecided after N nodes; ...                  the search spent its budget N (default 200000)
  file: every play clears (N positions)               a fixed layout: no order of merges dead-ends
  file: can dead-end: (x1, y1)-(x2, y2) ... leaves no connectable pair
                                                      a problem (at "matrix") on a tutorial level
  file: solvable without shuffle in X of K deals      no fixed layout: the game's deals with seeds 1..K
                                                      (default 20); "(U undecided after N nodes)" follows
                                                      when some ran out of budget
and "file: valid" when the file has no problem. The exit code is 1 when any file has a problem, 2
without files or with a malformed flag, else 0; an undecided layout is no problem.

solve FILE --out SOLUTION.json [--budget N] writes a solution of the level's fixed layout as JSON,
{"level": FILE, "nodes": N, "merges": [{"from": [x, y], "to": [x, y]}, ...]}, and prints
"FILE: solvable in M merges, written to SOLUTION.json". The exit code is 0 once it is written, 1 when
the layout is unsolvable or undecided (nothing is written), cannot be played or is missing, and 2 for
malformed arguments.

report DIR|FILE... plays every level N times (--runs, default 10) with the simulate bot, play i seeded
with S + i - 1 (--seed, default 0), in the game's level order (the levels of assets/Levels.json first,
numbered as there). One row per level: wins, win rate, median seconds of the won plays, shuffles and hints
shown per play, hints and shuffles spent and pairs refused per play, bombs exploded, the median first
moment the grid had no connectable pair, and the difficulty, 0.5 x (1 - win rate) + 0.5 x the mean time
used over the limit (1 for a lost play). A level
more than M (--margin, default 0.1) below the previous one is a drop. The curve rules follow, each broken
one a "warning:" line and all counted on a "curve:" line: no drop unless the design table (--design, else
the DESIGN.md beside the first level) marks the level a breather, at most one breather in five levels,
no level more than 0.15 above the mean of the five before it, and every level of the table's last wave
but its breathers within 0.55 to 0.8. --strict makes a broken rule exit 1. --svg OUT.svg writes the curve
as a chart; --jobs J plays the levels in J processes, with the same result. The exit code is 1 when a
level file has problems or the chart cannot be written, 2 for bad arguments.

simulate and report play with the player model (--model person, the default; its parameters and their
reasons are in tools/level/PlayerModel.h): a person's time to spot a pair, refused pairs, hints and
shuffles spent when stuck. --model fast is the steady bot, one tap every --pace seconds (default 0.6).
)HELP";

// The caller picks the stream: standard output when help was asked for, standard error when the
// call was wrong, so that a mistaken call puts no help into piped results.
void PrintHelp(std::ostream& out) {
    out << "usage: korvel-level <command>\n\ncommands:\n";
    for (const Command& command : COMMANDS)
        out << "  " << command.name << "   " << command.summary << '\n';
    out << HELP_TEXT;
}

}  // namespace

// Picks the subcommand by its first argument and returns that command's status. Help and version
// requests return 0, a missing or unknown command 2.
int main(int argc, char** argv) {
    // The run's state (the feature registry, the assets read, the random generator) lives as long as main.
    Korvel::Engine::World world;
    // Level files name their features by type, as the game reads them.
    Korvel::Game::Features::FeatureTypes::Register();
    // Has to come before the first input or output to take effect reliably. From here on the C++
    // streams keep their own buffers, so output through C stdio such as printf could appear out of
    // order with std::cout.
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        PrintHelp(std::cerr);
        return 2;
    }
    // There is a first argument to read only because the argc test above has returned otherwise.
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "korvel-level " << KORVEL_APP_VERSION << '\n';
        return 0;
    }
    // The views point into argv, which lasts as long as the process, so commands may keep them
    // while they run. With only a command name the range is empty.
    const std::vector<std::string_view> arguments(argv + 2, argv + argc);
    // Only the first argument counts. "validate --help" shows the help, while "validate a.json
    // --help" goes to the command, which refuses the unknown flag with its usage line and status
    // 2.
    const bool helpAsked = !arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h");
    for (const Command& command : COMMANDS) {
        if (command.name != name)
            continue;
        // Asked only after the name has matched, so "--help" behind an unknown command still ends
        // in the error below.
        if (helpAsked) {
            // The command's summary, then the whole text, which tells each command's arguments.
            std::cout << "korvel-level " << command.name << ": " << command.summary << "\n\n";
            PrintHelp(std::cout);
            return 0;
        }
        return command.run(arguments);
    }
    // Reached only when no row of the table matched, since a match returns from inside the loop.
    std::cerr << "korvel-level: unknown command \"" << name << "\"\n";
    PrintHelp(std::cerr);
    return 2;
}
