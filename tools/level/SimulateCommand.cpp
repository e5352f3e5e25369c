#include "tools/level/SimulateCommand.h"

#include "engine/log/Log.h"
#include "engine/log/RichText.h"
#include "engine/platform/Random.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "game/settings/Level.h"
#include "tools/level/Bot.h"
#include "tools/level/GameSession.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

using Engine::Format;
// Output members in the order written.
using json = nlohmann::ordered_json;

constexpr std::string_view USAGE =
    "usage: korvel-level simulate FILE [--runs N] [--seed S] [--pace SECONDS] [--json]\n";
// A play that has not ended by then cannot end (a layout with an unpaired icon shuffles for ever).
constexpr double MAX_PLAY_SECONDS = 3600;

struct Options {
    std::filesystem::path file;
    std::int32_t runs = 1;
    std::uint32_t seed = 0;
    double pace = Bot::DEFAULT_PACE;
    bool json = false;
};

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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
        if (argument == "--runs" || argument == "--seed" || argument == "--pace") {
            if (i + 1 == arguments.size()) {
                err << "korvel-level simulate: " << argument << " needs a value\n";
                return std::nullopt;
            }
            const std::string_view value = arguments[++i];
            bool good = false;
            if (argument == "--runs") {
                const auto runs = ParseNumber<std::int32_t>(value);
                good = runs && *runs > 0;
                options.runs = runs.value_or(0);
            } else if (argument == "--seed") {
                const auto seed = ParseNumber<std::uint32_t>(value);
                good = seed.has_value();
                options.seed = seed.value_or(0);
            } else {
                const auto pace = ParseNumber<double>(value);
                good = pace && std::isfinite(*pace) && *pace >= 0;
                options.pace = pace.value_or(0);
            }
            if (!good) {
                err << "korvel-level simulate: bad value for " << argument << ": \"" << value << "\"\n";
                return std::nullopt;
            }
            continue;
        }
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

std::shared_ptr<const Game::Settings::Level> LoadLevel(const std::filesystem::path& file, std::ostream& err) {
    Engine::AssetReport report(file.string());
    std::optional<Game::Settings::Level> level;
    if (const std::optional<nlohmann::json> root = Engine::Resources::ParseFile(file, report)) {
        Engine::JsonReader reader(*root, report);
        level = Game::Settings::Level::FromJson(reader);
    }  // the reader reports unknown members when it goes
    for (const Engine::AssetProblem& problem : report.Problems())
        err << problem.ToString() << '\n';
    if (!level || report.HasErrors())
        return nullptr;
    return std::make_shared<const Game::Settings::Level>(std::move(*level));
}

// While a simulation runs, the game's info lines (a few per merge) are left out; its warnings and errors
// still reach the user, without markup.
class QuietLog {
public:
    explicit QuietLog(std::ostream& err) : _sink(std::make_shared<WarningSink>(err)) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::AddSink(_sink);
    }
    ~QuietLog() {
        Engine::Log::RemoveSink(_sink);
        Engine::Log::SetConsoleEnabled(true);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    class WarningSink final : public Engine::ILogSink {
    public:
        explicit WarningSink(std::ostream& err) : _err(err) {}
        void Write(const Engine::LogMessage& message) override {
            if (message.level == Engine::LogLevel::Info)
                return;
            const std::lock_guard lock(_mutex);
            _err << Engine::LogLevelName(message.level) << ": " << Engine::StripRichText(message.text)
                 << '\n';
        }

    private:
        std::ostream& _err;
        std::mutex _mutex;
    };

    std::shared_ptr<WarningSink> _sink;
};

// One status line on a terminal, shown once the simulation has run for more than a second and redrawn
// at most ten times a second.
class Progress {
public:
    Progress(std::ostream& err, bool enabled, std::int32_t runs)
        : _err(err), _enabled(enabled), _runs(runs) {}
    ~Progress() {
        if (_shown)
            _err << "\r\033[K" << std::flush;
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Show(std::int32_t run, double seconds) {
        if (!_enabled)
            return;
        const Clock::time_point now = Clock::now();
        if (now - _start <= std::chrono::seconds(1) || now - _drawn < std::chrono::milliseconds(100))
            return;
        _drawn = now;
        _shown = true;
        _err << Format("\r\033[Ksimulating run {0} of {1}: {2:F0} s of play", run, _runs, seconds)
             << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& _err;
    bool _enabled;
    std::int32_t _runs;
    Clock::time_point _start = Clock::now();
    Clock::time_point _drawn;
    bool _shown = false;
};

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

struct Run {
    std::int32_t number;
    std::uint32_t seed;
    PlayResult result;
};

struct Summary {
    std::int32_t wins = 0;
    double medianTimeUsed = 0;
    std::int64_t merges = 0;
    std::int64_t shuffles = 0;
    std::int64_t bombsExploded = 0;
};

Summary Summarise(const std::vector<Run>& runs) {
    Summary summary;
    std::vector<double> times;
    for (const Run& run : runs) {
        summary.wins += run.result.outcome == Outcome::Victory;
        summary.merges += run.result.merges;
        summary.shuffles += run.result.shuffles;
        summary.bombsExploded += run.result.bombsExploded;
        times.push_back(run.result.timeUsed);
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    if (!times.empty())
        summary.medianTimeUsed =
            times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return summary;
}

// Times rounded to tenths of a second, as the text shows them.
double Tenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

void WriteText(const std::vector<Run>& runs, const Summary& summary, std::ostream& out) {
    for (const Run& run : runs) {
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

void WriteJson(const Options& options, const std::vector<Run>& runs, const Summary& summary,
               std::ostream& out) {
    json list = json::array();
    for (const Run& run : runs) {
        const PlayResult& r = run.result;
        list.push_back({{"run", run.number},
                        {"seed", run.seed},
                        {"outcome", OutcomeKey(r.outcome)},
                        {"time_used", Tenths(r.timeUsed)},
                        {"merges", r.merges},
                        {"shuffles", r.shuffles},
                        {"bombs_exploded", r.bombsExploded},
                        {"score", r.score}});
    }
    const json document = {{"level", options.file.string()},
                           {"seed", options.seed},
                           {"pace", options.pace},
                           {"runs", std::move(list)},
                           {"summary",
                            {{"runs", runs.size()},
                             {"wins", summary.wins},
                             {"median_time_used", Tenths(summary.medianTimeUsed)},
                             {"merges", summary.merges},
                             {"shuffles", summary.shuffles},
                             {"bombs_exploded", summary.bombsExploded}}}};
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
    const std::shared_ptr<const Game::Settings::Level> level = LoadLevel(options->file, err);
    if (!level)
        return 1;

    std::vector<Run> runs;
    {
        const QuietLog quiet(err);
        Progress progress(err, errIsTerminal, options->runs);
        for (std::int32_t i = 0; i < options->runs; ++i) {
            const std::uint32_t seed = options->seed + static_cast<std::uint32_t>(i);
            Engine::Random::InitState(seed);
            GameSession session(level, static_cast<float>(options->pace));
            const PlayResult result = session.Play(
                MAX_PLAY_SECONDS, [&progress, i](double seconds) { progress.Show(i + 1, seconds); });
            runs.push_back({i + 1, seed, result});
        }
        // The sessions' store lived in memory only.
        Engine::StoredSettings::Close();
    }
    const Summary summary = Summarise(runs);
    if (options->json)
        WriteJson(*options, runs, summary, out);
    else
        WriteText(runs, summary, out);
    return 0;
}

}  // namespace Korvel::Tools::Level
