// korvel-level: the level designer's tool. Each subcommand lives in its own file and is listed below.

#include <unistd.h>

#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "game/features/FeatureTypes.h"
#include "tools/level/PairCommand.h"
#include "tools/level/PathCommand.h"
#include "tools/level/QueryLoop.h"
#include "tools/level/SimulateCommand.h"
#include "tools/level/ValidateCommand.h"

namespace {

using Korvel::Tools::Level::RunQueryLoop;

struct Command {
    std::string_view name;
    std::string_view summary;
    // The arguments after the command's name.
    int (*run)(std::span<const std::string_view> arguments);
};

int RunPath(std::span<const std::string_view>) {
    return RunQueryLoop(std::cin, std::cout, Korvel::Tools::Level::AnswerPathQuery);
}
int RunPair(std::span<const std::string_view>) {
    return RunQueryLoop(std::cin, std::cout, Korvel::Tools::Level::AnswerPairQuery);
}
int RunValidate(std::span<const std::string_view> files) {
    return Korvel::Tools::Level::RunValidate(files, std::cout);
}
int RunSimulate(std::span<const std::string_view> arguments) {
    return Korvel::Tools::Level::RunSimulate(arguments, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}

constexpr Command COMMANDS[] = {
    {"path", "the connecting path between two cells", RunPath},
    {"pair", "the first connectable pair the pair search reports", RunPair},
    {"validate", "every problem of level files: validate FILE...", RunValidate},
    {"simulate", "the bot plays a level: simulate FILE [--runs N] [--seed S] [--pace SECONDS] [--json]",
     RunSimulate},
};

constexpr std::string_view HELP_TEXT = R"(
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

validate reads the level files named on the command line and prints one line per problem,
"file: member: reason", or "file: valid". Grid settings and rewards named in a level are looked up in
the assets folder (KORVEL_ASSETS_DIR, else the one beside the tool). The exit code is 1 when any file
has a problem, 2 without files, else 0.
)";

void PrintHelp(std::ostream& out) {
    out << "usage: korvel-level <command>\n\ncommands:\n";
    for (const Command& command : COMMANDS)
        out << "  " << command.name << "   " << command.summary << '\n';
    out << HELP_TEXT;
}

}  // namespace

int main(int argc, char** argv) {
    // Level files name their features by type, as the game reads them.
    Korvel::Game::Features::FeatureTypes::Register();
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        PrintHelp(std::cerr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    const std::vector<std::string_view> arguments(argv + 2, argv + argc);
    for (const Command& command : COMMANDS)
        if (command.name == name)
            return command.run(arguments);
    std::cerr << "korvel-level: unknown command \"" << name << "\"\n";
    PrintHelp(std::cerr);
    return 2;
}
