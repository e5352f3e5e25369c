/*
 * Parses the command line, has the bot play one level file the requested number of times, and
 * writes the results as text or as one JSON object. RunSimulate drives the steps in order:
 * ParseOptions, LoadLevelFile, LevelPlays::Run, Summarise, then WriteText or WriteJson. The plays
 * are collected in one vector, which both the summary and the writers read, so nothing reaches the
 * output stream until the last play is over. Bad arguments and an unloadable level end the command
 * before any play starts.
 */
#include "tools/level/SimulateCommand.h"

#include "engine/text/Format.h"
#include "game/settings/Level.h"
#include "tools/level/Bot.h"
#include "tools/level/LevelFile.h"
#include "tools/level/LevelPlays.h"
#include "tools/level/ParseNumber.h"
#include "tools/level/ProgressLine.h"
#include "tools/level/QuietLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

using Engine::Format;
// Output members in the order written.
using json = nlohmann::ordered_json;

constexpr std::string_view USAGE =
    "usage: korvel-level simulate FILE [--runs N] [--seed S] [--model person|fast] [--pace SECONDS] "
    "[--json]\n";

// The initial values are the defaults for options left out. The file has no default, so
// ParseOptions tracks separately whether one was given.
struct Options {
    std::filesystem::path file;
    std::int32_t runs = 1;
    std::uint32_t seed = 0;
    BotStyle style;
    bool json = false;
};

// Nothing, with the reason on err, when the arguments are bad.
std::optional<Options> ParseOptions(std::span<const std::string_view> arguments, std::ostream& err) {
    Options options;
    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--json") {
            options.json = true;
            continue;
        }
        if (argument == "--runs" || argument == "--seed" || argument == "--model" || argument == "--pace") {
            if (i + 1 == arguments.size()) {
                err << "korvel-level simulate: " << argument << " needs a value\n";
                return std::nullopt;
            }
            // Stepping the index here consumes the value, so the loop never reads it as an
            // argument of its own. In "--seed --json", "--json" is therefore the value given for
            // the seed, not the switch.
            const std::string_view value = arguments[++i];
            // ParsePlayOption writes through the references into the options. An empty result and
            // false are both refused.
            if (!ParsePlayOption(argument, value, options.runs, options.seed, options.style)
                     .value_or(false)) {
                err << "korvel-level simulate: bad value for " << argument << ": \"" << value << "\"\n";
                return std::nullopt;
            }
            continue;
        }
        // Catches unknown options and a second file alike. A name with a single leading dash
        // passes as the file.
        if (argument.starts_with("--") || haveFile) {
            err << "korvel-level simulate: unexpected argument \"" << argument << "\"\n";
            return std::nullopt;
        }
        options.file = std::filesystem::path(argument);
        haveFile = true;
    }
    if (!haveFile) {
        err << "korvel-level simulate: no level file\n";
        return std::nullopt;
    }
    return options;
}

// The spellings are part of the JSON format, so they stay apart from the wording in OutcomeText.
// The switch has no default case, which lets compilers warn when a new outcome is not handled.
std::string_view OutcomeKey(Outcome outcome) {
    switch (outcome) {
        case Outcome::Victory:
            return "victory";
        case Outcome::TimeOver:
            return "time_over";
        case Outcome::BombExploded:
            return "bomb_exploded";
        case Outcome::Unfinished:
            break;
    }
    return "unfinished";
}

std::string_view OutcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::Victory:
            return "victory";
        case Outcome::TimeOver:
            return "time over";
        case Outcome::BombExploded:
            return "bomb exploded";
        case Outcome::Unfinished:
            break;
    }
    return "unfinished";
}

// Totals over all plays, won or not. The zeros also stand as the result when there are no plays.
struct Summary {
    std::int32_t wins = 0;
    double medianTimeUsed = 0;
    std::int64_t merges = 0;
    std::int64_t shuffles = 0;
    std::int64_t bombsExploded = 0;
};

// The median takes the time of lost and unfinished plays too. Times 50, 30, 45, 41 sort to 30, 41,
// 45, 50; middle is 2, so the result is (41 + 45) / 2 = 43. With three times, middle is 1 and that
// element is taken as it is.
Summary Summarise(const std::vector<Play>& runs) {
    Summary summary;
    std::vector<double> times;
    for (const Play& run : runs) {
        summary.wins += run.result.outcome == Outcome::Victory;
        summary.merges += run.result.merges;
        summary.shuffles += run.result.shuffles;
        summary.bombsExploded += run.result.bombsExploded;
        times.push_back(run.result.timeUsed);
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    // Without this check an empty list would take the even branch, and middle - 1 would wrap
    // around to an index far out of range.
    if (!times.empty())
        summary.medianTimeUsed =
            times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return summary;
}

// Times rounded to tenths of a second, as the text shows them.
double Tenths(double seconds) {
    // For example 41.26 becomes 412.6, rounds to 413 and gives 41.3.
    return std::round(seconds * 10) / 10;
}

void WriteText(const std::vector<Play>& runs, const Summary& summary, std::ostream& out) {
    for (const Play& run : runs) {
        const PlayResult& r = run.result;
        out << Format(
                   "run {0} (seed {1}): {2}, {3:F1} s, {4} merges, {5} shuffles, {6} bombs exploded, score "
                   "{7}",
                   run.number, run.seed, OutcomeText(r.outcome), r.timeUsed, r.merges, r.shuffles,
                   r.bombsExploded, r.score)
            << '\n';
    }
    out << Format("wins {0}/{1}, median time used {2:F1} s, merges {3}, shuffles {4}, bombs exploded {5}",
                  summary.wins, runs.size(), summary.medianTimeUsed, summary.merges, summary.shuffles,
                  summary.bombsExploded)
        << '\n';
}

// The top-level seed is the one from the options, while each entry in "runs" carries the seed of
// its own play.
void WriteJson(const Options& options, const std::vector<Play>& runs, const Summary& summary,
               std::ostream& out) {
    // Created explicitly as an array so that an empty list is written as [] and not as null.
    json list = json::array();
    for (const Play& run : runs) {
        const PlayResult& r = run.result;
        list.push_back({{"run", run.number},
                        {"seed", run.seed},
                        {"outcome", OutcomeKey(r.outcome)},
                        {"time_used", Tenths(r.timeUsed)},
                        {"merges", r.merges},
                        {"shuffles", r.shuffles},
                        {"bombs_exploded", r.bombsExploded},
                        {"score", r.score},
                        {"hints_used", r.hintsUsed},
                        {"shuffles_used", r.shufflesUsed},
                        {"refused_pairs", r.refusedPairs}});
    }
    const json document = {{"level", options.file.string()},
                           {"seed", options.seed},
                           {"model", ModelName(options.style)},
                           {"pace", options.style.pace},
                           {"runs", std::move(list)},
                           {"summary",
                            {{"runs", runs.size()},
                             {"wins", summary.wins},
                             {"median_time_used", Tenths(summary.medianTimeUsed)},
                             {"merges", summary.merges},
                             {"shuffles", summary.shuffles},
                             {"bombs_exploded", summary.bombsExploded}}}};
    // Without an indent argument, dump puts the whole document on one line.
    out << document.dump() << '\n';
}

}  // namespace

int RunSimulate(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                bool errIsTerminal) {
    const std::optional<Options> options = ParseOptions(arguments, err);
    if (!options) {
        err << USAGE;
        return 2;
    }
    const std::shared_ptr<const Game::Settings::Level> level = LoadLevelFile(options->file, err);
    if (!level)
        return 1;

    // Declared outside the block so the plays outlive it. The progress line and then the quiet log
    // are destroyed at the closing brace, before the results are written.
    std::vector<Play> runs;
    {
        const QuietLog quiet(err);
        ProgressLine progress(err, errIsTerminal);
        runs = LevelPlays::Run(level, options->runs, options->seed, options->style,
                               [&progress, &options](std::int32_t run, double seconds) {
                                   // Asking first avoids formatting a message that would not be
                                   // shown.
                                   if (progress.IsDue())
                                       progress.Show(Format("simulating run {0} of {1}: {2:F0} s of play",
                                                            run, options->runs, seconds));
                               });
    }
    const Summary summary = Summarise(runs);
    if (options->json)
        WriteJson(*options, runs, summary, out);
    else
        WriteText(runs, summary, out);
    return 0;
}

}  // namespace Korvel::Tools::Level
