/*
 * Plays level files with the bot and prints a table, a summary, warnings about the difficulty
 * curve and, on request, an SVG chart. RunReport parses the options, orders the files and lets
 * ProcessPool run PlayLevel on them. A result may come from another process, so it travels as text
 * through Encode and Decode, even with one job. The decoded plays become rows of LevelStats, and
 * the table, the curve and the rules are all built from those rows. The exit code is 2 for bad
 * arguments, 1 for a failure or, with --strict, a finding, and otherwise 0.
 */
#include "tools/level/ReportCommand.h"

#include "engine/text/Format.h"
#include "game/settings/Level.h"
#include "tools/level/Bot.h"
#include "tools/level/CurveRules.h"
#include "tools/level/DesignTable.h"
#include "tools/level/DifficultyCurve.h"
#include "tools/level/LevelFile.h"
#include "tools/level/LevelOrder.h"
#include "tools/level/LevelPlays.h"
#include "tools/level/LevelStats.h"
#include "tools/level/ParseNumber.h"
#include "tools/level/ProcessPool.h"
#include "tools/level/ProgressLine.h"
#include "tools/level/QuietLog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

using Engine::Format;

constexpr std::string_view USAGE =
    "usage: korvel-level report DIR|FILE... [--runs N] [--seed S] [--model person|fast] [--pace SECONDS]\n"
    "       [--svg OUT.svg] [--margin M] [--jobs J] [--design DESIGN.md] [--strict]\n";
constexpr std::int32_t DEFAULT_RUNS = 10;
constexpr double DEFAULT_MARGIN = 0.1;

// The initial values stand for options that are not given. An empty svg means no chart; an empty
// design makes ReadDesign look beside the first level.
struct Options {
    std::vector<std::filesystem::path> paths;
    std::int32_t runs = DEFAULT_RUNS;
    std::uint32_t seed = 0;
    std::optional<std::filesystem::path> svg;
    BotStyle style;
    std::optional<std::filesystem::path> design;
    bool strict = false;
    double margin = DEFAULT_MARGIN;
    int jobs = 1;
};

// Nothing, with the reason on err, when the arguments are bad.
std::optional<Options> ParseOptions(std::span<const std::string_view> arguments, std::ostream& err) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Paths and options may be mixed in any order. A single dash does not make an option, so
        // "-x" is taken as a path.
        if (!argument.starts_with("--")) {
            options.paths.emplace_back(argument);
            continue;
        }
        if (argument == "--strict") {
            options.strict = true;
            continue;
        }
        // Checked before the value is fetched, so an unknown name at the end is reported as
        // unexpected and not as lacking a value. It also means that the last branch below is
        // reached by --svg and --design alone. A new option has to be added here as well as to a
        // branch.
        if (argument != "--runs" && argument != "--seed" && argument != "--model" && argument != "--pace" &&
            argument != "--svg" && argument != "--margin" && argument != "--jobs" && argument != "--design") {
            err << "korvel-level report: unexpected argument \"" << argument << "\"\n";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            err << "korvel-level report: " << argument << " needs a value\n";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like: "--svg --strict" names a chart file
        // "--strict" and does not turn strict on.
        const std::string_view value = arguments[++i];
        bool good = false;
        // The condition tests whether the option is one of the shared ones, not whether its value
        // was good. A bad --runs therefore still enters this branch, with *play false, and does
        // not fall through to the others.
        if (const auto play = ParsePlayOption(argument, value, options.runs, options.seed, options.style)) {
            good = *play;
        } else if (argument == "--margin") {
            const auto margin = ParseNumber<double>(value);
            good = margin && std::isfinite(*margin) && *margin >= 0;
            // The 0 stored for an unreadable value is not used, since good is false then and
            // parsing ends below.
            options.margin = margin.value_or(0);
        } else if (argument == "--jobs") {
            const auto jobs = ParseNumber<int>(value);
            good = jobs && *jobs > 0;
            options.jobs = jobs.value_or(0);
        } else {
            good = !value.empty();
            (argument == "--svg" ? options.svg : options.design) = std::filesystem::path(value);
        }
        if (!good) {
            err << "korvel-level report: bad value for " << argument << ": \"" << value << "\"\n";
            return std::nullopt;
        }
    }
    if (options.paths.empty()) {
        err << "korvel-level report: no level files\n";
        return std::nullopt;
    }
    return options;
}

// What the plays of one level came to, as a child process hands it back: "ok TIME N\n", N play lines,
// then the game's warnings; or "error\n" and the file's problems.
struct LevelOutcome {
    // While this is false, messages holds the reasons and the other fields keep their defaults.
    bool loaded = false;
    float timeLimit = 0;
    std::vector<PlayResult> plays;
    std::string messages;
};

// The order of the fields here must match the order in which Decode reads them. The messages come
// last and unescaped because they can span several lines; the play count in the first line tells
// Decode where they begin.
std::string Encode(const LevelOutcome& outcome) {
    if (!outcome.loaded)
        return "error\n" + outcome.messages;
    std::string text = Format("ok {0} {1}\n", outcome.timeLimit, outcome.plays.size());
    for (const PlayResult& p : outcome.plays)
        text += Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9} {10}\n", static_cast<int>(p.outcome),
                       p.timeUsed, p.merges, p.shuffles, p.bombsExploded, p.score, p.hintsShown,
                       p.firstNoPair, p.hintsUsed, p.shufflesUsed, p.refusedPairs);
    return text + outcome.messages;
}

// Gives nothing for text that breaks the format, which RunReport treats like a process that
// failed. A level file that could not be loaded is a valid result, with loaded false.
std::optional<LevelOutcome> Decode(const std::string& text) {
    std::istringstream in(text);
    std::string status;
    LevelOutcome outcome;
    in >> status;
    if (status == "error") {
        // Extraction stops in front of the newline that ends the status. Taking that one character
        // leaves the messages exactly as they were written, leading blanks included.
        in.get();
        outcome.messages.assign(std::istreambuf_iterator<char>(in), {});
        return outcome;
    }
    std::string limit;
    std::size_t count = 0;
    if (status != "ok" || !(in >> limit >> count))
        return std::nullopt;
    // Read as a word first, so that ParseNumber can refuse it unless the whole word is a number.
    const auto timeLimit = ParseNumber<float>(limit);
    if (!timeLimit)
        return std::nullopt;
    outcome.loaded = true;
    outcome.timeLimit = *timeLimit;
    for (std::size_t i = 0; i < count; ++i) {
        int kind = 0;
        std::string timeUsed;
        std::string firstNoPair;
        PlayResult p;
        if (!(in >> kind >> timeUsed >> p.merges >> p.shuffles >> p.bombsExploded >> p.score >>
              p.hintsShown >> firstNoPair >> p.hintsUsed >> p.shufflesUsed >> p.refusedPairs))
            return std::nullopt;
        const auto used = ParseNumber<float>(timeUsed);
        const auto noPair = ParseNumber<float>(firstNoPair);
        // The range is checked before the cast below. It relies on Unfinished having the highest
        // number of the outcomes; one numbered above it would be refused here.
        if (!used || !noPair || kind < 0 || kind > static_cast<int>(Outcome::Unfinished))
            return std::nullopt;
        p.outcome = static_cast<Outcome>(kind);
        p.timeUsed = *used;
        p.firstNoPair = *noPair;
        outcome.plays.push_back(p);
    }
    // Drops the newline of the last play line, or of the first line when the count is 0.
    in.get();
    outcome.messages.assign(std::istreambuf_iterator<char>(in), {});
    return outcome;
}

// Loading problems and the game's warnings go into one text, which RunReport prints later, so a
// child process writes neither to the terminal itself. A null progress plays without a status
// line.
LevelOutcome PlayLevel(const std::filesystem::path& file, const Options& options, ProgressLine* progress,
                       const std::string& name) {
    LevelOutcome outcome;
    std::ostringstream messages;
    const std::shared_ptr<const Game::Settings::Level> level = LoadLevelFile(file, messages);
    if (level) {
        outcome.loaded = true;
        outcome.timeLimit = level->Time();
        // Created after loading and gone at the end of this block, before the collected messages
        // are read.
        const QuietLog quiet(messages);
        const std::vector<Play> plays = LevelPlays::Run(
            level, options.runs, options.seed, options.style, [&](std::int32_t play, double seconds) {
                if (progress && progress->IsDue())
                    progress->Show(
                        Format("{0}: play {1} of {2}, {3:F0} s", name, play, options.runs, seconds));
            });
        for (const Play& play : plays)
            outcome.plays.push_back(play.result);
    }
    outcome.messages = messages.str();
    return outcome;
}

// The design table named by --design, else the DESIGN.md beside the first level; none when there is
// no such file (then no level is a breather and the last wave is not judged).
std::optional<DesignTable> ReadDesign(const Options& options, const std::vector<LevelOrder::Entry>& entries,
                                      std::ostream& err) {
    // For a first level given as a bare file name the parent path is empty, so DESIGN.md is looked
    // for in the working directory.
    std::filesystem::path file;
    if (options.design)
        file = *options.design;
    else if (!entries.empty())
        file = entries.front().file.parent_path() / "DESIGN.md";
    std::ifstream in(file);
    if (!in) {
        // A missing table is worth a message only when the user named one; the default one is
        // optional.
        if (options.design)
            err << "korvel-level report: cannot read " << file.string() << '\n';
        return std::nullopt;
    }
    return DesignTable::Read(in);
}

// Exists only for a level whose plays arrived, so an index into the rows can differ from the index
// of the same level among the entries.
struct Row {
    LevelOrder::Entry entry;
    LevelStats stats;
};

// The dash stands for a median over no values, as for a level without a win.
std::string Seconds(const std::optional<double>& seconds) {
    return seconds ? Format("{0:F1}", *seconds) : "-";
}

void WriteTable(const std::vector<Row>& rows, std::ostream& out) {
    const std::vector<std::string> header = {"level",        "file",           "wins",          "win rate",
                                             "median s",     "shuffles/play",  "hints/play",    "help/play",
                                             "refused/play", "bombs exploded", "first no pair", "difficulty"};
    std::vector<std::vector<std::string>> cells = {header};
    for (const Row& row : rows) {
        const LevelStats& s = row.stats;
        // Reads like "41.5 s in 3/10": the median first moment without a pair, then the plays that
        // had one out of all plays.
        const std::string noPair =
            s.playsWithoutPair == 0
                ? "-"
                : Format("{0} s in {1}/{2}", Seconds(s.medianFirstNoPair), s.playsWithoutPair, s.plays);
        // The cells must keep the order and number of the header's columns, since the widths below
        // are sized by the header.
        cells.push_back({row.entry.label, row.entry.file.filename().string(),
                         Format("{0}/{1}", s.wins, s.plays), Format("{0:F0}%", s.winRate * 100),
                         Seconds(s.medianSecondsToFinish), Format("{0:F2}", s.shufflesPerPlay),
                         Format("{0:F2}", s.hintsPerPlay), Format("{0:F2}", s.helpPerPlay),
                         Format("{0:F2}", s.refusedPerPlay), Format("{0}", s.bombsExploded), noPair,
                         Format("{0:F3}", s.difficulty)});
    }
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& line : cells)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    // The file name reads from the left, the numbers line up on the right.
    for (const auto& line : cells) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Not negative, because the width is the largest size in the column. In a column 8
            // wide, "7/10" gets 4 blanks.
            const std::string pad(widths[c] - line[c].size(), ' ');
            text += c == 0 ? "" : "  ";
            text += c == 1 ? line[c] + pad : pad + line[c];
        }
        out << text << '\n';
    }
}

}  // namespace

int RunReport(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              bool errIsTerminal) {
    const std::optional<Options> options = ParseOptions(arguments, err);
    if (!options) {
        err << USAGE;
        return 2;
    }
    const std::optional<std::vector<LevelOrder::Entry>> entries = LevelOrder::Of(options->paths, err);
    if (!entries) {
        err << USAGE;
        return 2;
    }

    std::vector<std::optional<std::string>> results;
    {
        // The inner block ends the progress line, which clears it, before messages and the table
        // are written.
        ProgressLine progress(err, errIsTerminal);
        // With one job the plays run in this process and PlayLevel can show each of them.
        // Otherwise they may run in children, which would draw over one another, so PlayLevel gets
        // null and finished reports whole levels from here.
        const bool inProcess = options->jobs == 1;
        const auto work = [&](std::size_t item) {
            const LevelOrder::Entry& entry = (*entries)[item];
            return Encode(
                PlayLevel(entry.file, *options, inProcess ? &progress : nullptr,
                          Format("level {0} of {1} ({2})", item + 1, entries->size(), entry.label)));
        };
        const auto finished = [&](std::size_t done) {
            if (!inProcess && progress.IsDue())
                progress.Show(Format("{0} of {1} levels played", done, entries->size()));
        };
        results = ProcessPool(options->jobs).Run(entries->size(), work, finished);
    }

    int status = 0;
    std::vector<Row> rows;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        // Nothing either when the pool has no text for the level or when the text does not decode.
        // The level is then left out of the rows and the exit code becomes 1, but the remaining
        // levels are still reported.
        const std::optional<LevelOutcome> outcome = results[i] ? Decode(*results[i]) : std::nullopt;
        if (!outcome) {
            err << "korvel-level report: " << (*entries)[i].file.string() << ": the plays did not finish\n";
            status = 1;
            continue;
        }
        // Printed for loaded levels too, whose messages are the game's warnings.
        err << outcome->messages;
        if (!outcome->loaded) {
            status = 1;
            continue;
        }
        rows.push_back({(*entries)[i], LevelStats::Of(outcome->plays, outcome->timeLimit)});
    }

    WriteTable(rows, out);
    std::vector<DifficultyCurve::Point> points;
    std::int32_t wins = 0;
    std::int32_t plays = 0;
    for (const Row& row : rows) {
        points.push_back({row.entry.label, row.stats.difficulty});
        wins += row.stats.wins;
        plays += row.stats.plays;
    }
    const DifficultyCurve curve(std::move(points), options->margin);
    out << Format("{0} levels, {1} plays each (seed {2}): {3}/{4} won, {5} drops of more than {6:F2}",
                  rows.size(), options->runs, options->seed, wins, plays, curve.Drops().size(),
                  options->margin)
        << '\n';

    const std::optional<DesignTable> design = ReadDesign(*options, *entries, err);
    // Failing to find the default table leaves the exit code alone; failing to read a named one
    // does not.
    if (options->design && !design)
        status = 1;
    std::vector<CurveRules::Level> levels;
    std::optional<std::size_t> lastWaveStart;
    for (const Row& row : rows) {
        // The size before the push is the index this row's level is about to get. If the level
        // that starts the last wave has no row, the index stays empty, as it does without a table.
        if (design && design->lastWaveStart == row.entry.label)
            lastWaveStart = levels.size();
        levels.push_back(
            {row.entry.label, row.stats.difficulty, design && design->breathers.contains(row.entry.label)});
    }
    CurveRules rules;
    // The same margin as the curve's, so that the summary and the warnings measure drops alike.
    rules.dropMargin = options->margin;
    // A finding's index can be used on rows because levels got one element per row, in the same
    // order.
    const std::vector<CurveRules::Finding> findings = rules.Check(levels, lastWaveStart);
    for (const CurveRules::Finding& finding : findings)
        out << Format("warning: level {0} ({1}): {2}", rows[finding.index].entry.label,
                      rows[finding.index].entry.file.filename().string(), finding.text)
            << '\n';
    const auto count = [&findings](CurveRules::Finding::Rule rule) {
        return std::count_if(findings.begin(), findings.end(),
                             [rule](const CurveRules::Finding& finding) { return finding.rule == rule; });
    };
    using Rule = CurveRules::Finding::Rule;
    out << Format(
               "curve: {0} drops without a breather, {1} breathers too close, {2} jumps above the mean of "
               "the {3} before, {4} levels of the last wave outside {5:F2} to {6:F2}{7}",
               count(Rule::Drop), count(Rule::Breathers), count(Rule::Jump), rules.jumpWindow,
               count(Rule::LastWave), rules.lastWaveLow, rules.lastWaveHigh,
               lastWaveStart ? "" : " (no last wave in a design table)")
        << '\n';
    if (options->strict && !findings.empty())
        status = 1;

    if (options->svg) {
        std::ofstream file(*options->svg, std::ios::binary);
        curve.WriteSvg(file, Format("Difficulty by level: {0} bot plays per level, seed {1}", options->runs,
                                    options->seed));
        // Closing writes out what is still buffered, so the test below catches a late write error
        // as well as a file that did not open.
        file.close();
        if (!file) {
            err << "korvel-level report: cannot write " << options->svg->string() << '\n';
            return 1;
        }
        out << "chart written to " << options->svg->string() << '\n';
    }
    return status;
}

}  // namespace Korvel::Tools::Level
