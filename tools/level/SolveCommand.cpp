/*
 * Solves the fixed layout of one level file and saves the merges as JSON. RunSolve reads the
 * arguments, has the level checked, and starts the search only when the check yields a puzzle with
 * a fixed layout. The target file is opened only after a Solvable verdict, so an earlier failure
 * leaves an existing file as it was. Usage, problems and results all go to the same stream.
 */
#include "tools/level/SolveCommand.h"

#include "engine/text/Format.h"
#include "tools/level/ValidateCommand.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace Korvel::Tools::Level {
namespace {

constexpr const char* USAGE = "usage: korvel-level solve FILE --out SOLUTION.json [--budget N]";

}  // namespace

std::string SolutionJson(std::string_view level, const SolveResult& solution) {
    const nlohmann::json name = std::string(level);
    // The name passes through the JSON library, which quotes and escapes it and replaces invalid
    // UTF-8 instead of throwing. The rest is put together by hand to keep one merge a line.
    std::string text =
        Engine::Format("{{\"level\": {0}, \"nodes\": {1}, \"merges\": [",
                       name.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), solution.nodes);
    for (std::size_t i = 0; i < solution.merges.size(); ++i) {
        const Merge& merge = solution.merges[i];
        text += Engine::Format("{0}\n    {{\"from\": [{1}, {2}], \"to\": [{3}, {4}]}}", i > 0 ? "," : "",
                               merge.from.x, merge.from.y, merge.to.x, merge.to.y);
    }
    // Without merges the array closes on the line that opened it.
    return text + (solution.merges.empty() ? "]}\n" : "\n]}\n");
}

int RunSolve(std::span<const std::string_view> arguments, std::ostream& out) {
    SolverOptions options;
    std::optional<std::string_view> file;
    std::optional<std::string_view> target;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool read = true;
        // A second `--out`, or one with no value after it, fails this test and is refused by the
        // `--` case further down.
        if (argument == "--out" && i + 1 < arguments.size() && !target)
            target = arguments[++i];
        else if (argument == "--budget")
            read = ReadSolverOption(arguments, i, options);
        else if (argument.rfind("--", 0) == 0 || file)
            read = false;
        else
            file = argument;
        if (!read) {
            // Dropping the file sends every malformed argument to the usage message below, even
            // when a file had been read.
            file.reset();
            break;
        }
    }
    if (!file || !target) {
        out << USAGE << '\n';
        return 2;
    }

    const CheckedLevel checked = CheckLevelFile(std::filesystem::path(*file));
    // Problems are printed even when a puzzle came back, since some of them do not stop the
    // solver.
    for (const Engine::AssetProblem& problem : checked.problems)
        out << problem.ToString() << '\n';
    if (!checked.puzzle)
        return 1;
    if (!checked.puzzle->HasFixedLayout()) {
        out << *file << ": no fixed layout to solve; validate measures the deals of a random level\n";
        return 1;
    }
    const SolveResult result = Solver(options.budget).Solve(checked.puzzle->Fixed());
    if (result.verdict == SolveResult::Verdict::Unsolvable) {
        out << *file << ": unsolvable: no order of merges clears the layout without a shuffle ("
            << result.nodes << " positions searched)\n";
        return 1;
    }
    if (result.verdict == SolveResult::Verdict::Undecided) {
        out << *file << ": undecided after " << result.nodes << " nodes; --budget raises the limit\n";
        return 1;
    }
    std::ofstream stream(std::filesystem::path(*target), std::ios::binary | std::ios::trunc);
    stream << SolutionJson(*file, result);
    // Closing flushes the buffer, so the test below catches a failed last write as well as a
    // failed open.
    stream.close();
    if (!stream) {
        out << *file << ": cannot write " << *target << '\n';
        return 1;
    }
    out << *file << ": solvable in " << result.merges.size() << " merges, written to " << *target << '\n';
    return 0;
}

}  // namespace Korvel::Tools::Level
