/*
 * Checks level files and, where a level can be played, asks the solver whether it can be cleared.
 * CheckLevelFile parses the file, loads the level and hands both to LevelChecks, whose findings
 * join the loader's in one shared AssetReport. Run must come before IsPlayable, which judges by
 * that report and by the feature paths Run collects. RunValidate reads the flags, takes each file
 * through these checks, then sends a fixed layout to ReportFixed and ReportEveryPlay, and another
 * playable level to ReportDeals. The first two can still add problems, so the verdict text is held
 * back until the problems are printed.
 */
#include "tools/level/ValidateCommand.h"

#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "game/grid/CellOccupancy.h"
#include "game/pathfinding/ConnectionSearch.h"
#include "game/settings/GridSettingsAsset.h"
#include "game/settings/Level.h"
#include "tools/level/Solver.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace Korvel::Tools::Level {
namespace {

using Engine::AssetReport;
using Engine::Format;
using Engine::Vector2Int;
using Game::Settings::GridSettingsAsset;
using nlohmann::json;

// The feature members the checks read, with the defaults the feature classes start from.
constexpr const char* BOMB_TYPE = "BombFeature";
constexpr float BOMB_DEFAULT_TIME = 15.0f;

std::string Cell(Vector2Int position) {
    return Format("({0}, {1})", position.x, position.y);
}

// The checks that need the whole level: the loader has read it (reporting what it could not), and the
// raw JSON gives the members of features whose classes the tool need not know.
class LevelChecks {
public:
    // Only references and a raw grid pointer are kept, so the JSON, the level and the report must
    // outlive this object. The grid pointer may be null; the checks that need a grid go through
    // HasUsableGrid first.
    LevelChecks(const json& root, const Game::Settings::Level& level, AssetReport& report)
        : _root(root), _level(level), _report(report), _grid(level.GridSettings()) {}

    // Each check guards its own preconditions and returns early when they fail, so one broken part
    // of a level does not hide problems in the others.
    void Run() {
        CheckCells();
        CheckMatrix();
        CheckFeatures();
        CheckRewards();
    }

    // Whether the solver can play the level: its grid, icons and layout are sound, and so are the
    // features it follows (their type aside, which only the game's registry knows). Other problems
    // do not change what the solver finds.
    bool IsPlayable() const {
        // At least one icon is asked of every level, fixed layout or not.
        if (!HasUsableGrid() || _level.UniqueImages() < 1)
            return false;
        // Problems are sorted by their path alone, so a check that reports under a new path has to
        // be matched here if it should keep the solver away.
        const auto concerns = [this](const std::string& path) {
            // The prefix test takes in members and entries too: "matrix[3]" and
            // "gridSettings.size" count just as "matrix" does.
            if (path.rfind("gridSettings", 0) == 0 || path.rfind("matrix", 0) == 0 || path == "uniqueImages")
                return true;
            // With "features[2]" recorded, a problem at "features[2]" or "features[2].direction"
            // counts, while one at "features[2].type" or at an unrecorded "features[3].time" does
            // not.
            for (const std::string& feature : _solverPaths)
                if ((path == feature || path.rfind(feature + ".", 0) == 0) && path != feature + ".type")
                    return true;
            return false;
        };
        for (const Engine::AssetProblem& problem : _report.Problems())
            if (concerns(problem.path))
                return false;
        return true;
    }

private:
    bool IsInlineGrid() const {
        return _root.is_object() && _root.contains("gridSettings") && _root["gridSettings"].is_object();
    }
    // Where a member of the grid settings is reported: inside the level, or at the name of their asset.
    std::string GridPath(const std::string& member) const {
        return IsInlineGrid() ? "gridSettings." + member : "gridSettings";
    }

    // Grid settings the loader has already found fault with are not looked at again.
    bool HasUsableGrid() const {
        // This guards the later steps that size an occupancy grid or index by cell; they rely on
        // both sides being at least 1.
        if (_grid == nullptr)
            return false;
        const Vector2Int size = _grid->Size();
        // The margin lies on both sides of the grid, hence twice. It is widened to 64 bits before
        // doubling, so a huge margin cannot overflow and slip under the limit. A grid 8 wide with
        // margin 1 is measured as 10.
        const std::int64_t band = 2 * static_cast<std::int64_t>(_grid->Margin());
        constexpr std::int64_t LIMIT = Game::Grid::CellOccupancy::MAX_EXTENDED_SIDE;
        return size.x >= 1 && size.y >= 1 && band >= 0 && size.x + band <= LIMIT && size.y + band <= LIMIT;
    }

    void CheckCells() {
        if (!HasUsableGrid())
            return;
        const Vector2Int size = _grid->Size();
        // Among usable grids only 1 by 1 fails here; 1 by 2 is enough for a pair.
        if (static_cast<std::int64_t>(size.x) * size.y < 2)
            _report.Error(GridPath("size"), "a level needs at least two cells, for one pair of tiles");
    }

    void CheckMatrix() {
        const auto& lines = _level.ListLines();
        // No lines means the level has no fixed layout, so there are no icons to count.
        if (lines.empty() || !HasUsableGrid())
            return;
        const Vector2Int size = _grid->Size();
        // Counts the grid cells that the matrix gives no entry for. It serves only to explain an
        // odd count of icon 0 further down.
        std::int64_t leftOut = 0;
        // Each line gets at most one problem: a line below the grid is reported for its row,
        // whatever its length. Only lines that fit add to leftOut.
        for (std::size_t y = 0; y < lines.size(); ++y) {
            const auto length = static_cast<std::int64_t>(lines[y].Line.size());
            if (y >= static_cast<std::size_t>(size.y))
                _report.Error(Format("matrix[{0}]", y), Format("a line beyond the grid's {0} rows", size.y));
            else if (length > size.x)
                _report.Error(Format("matrix[{0}]", y),
                              Format("{0} entries, more than the grid's {1} columns", length, size.x));
            else
                leftOut += size.x - length;
        }
        // Rows missing altogether leave out their full width. On a grid 4 wide and 3 high with
        // lines of 4 and 2 entries, the short line adds 2 and the missing row 4, so leftOut is 6.
        if (lines.size() < static_cast<std::size_t>(size.y))
            leftOut += (size.y - static_cast<std::int64_t>(lines.size())) * size.x;

        // The counts come from the level's built matrix, not from the raw lines, so they include
        // the cells filled with icon 0.
        const Game::Settings::IconMatrix matrix = _level.Matrix();
        std::map<std::int32_t, std::int64_t> counts;
        for (std::int32_t y = 0; y < matrix.Height(); ++y)
            for (std::int32_t x = 0; x < matrix.Width(); ++x)
                ++counts[matrix(x, y)];
        // The map is ordered by icon number, which keeps the problems in the same order from run
        // to run.
        for (const auto& [icon, count] : counts) {
            // A merge removes two tiles of one icon, so an odd count always leaves one over: three
            // tiles of icon 5 make one pair and a leftover.
            if (count % 2 == 0)
                continue;
            std::string reason = Format(
                "icon {0} appears an odd number of times ({1}); every tile needs a partner", icon, count);
            // A designer may never have written a 0. With one 0 written and 6 cells left out the
            // count is 7, and this note tells where the others come from.
            if (icon == 0 && leftOut > 0)
                reason += Format(" (icon 0 fills the {0} cell(s) the matrix leaves out)", leftOut);
            _report.Error("matrix", reason);
        }
    }

    void CheckFeatures() {
        // The loader's level is not asked here; the members are read straight from the JSON, so
        // its shape has to be tested before each access.
        if (!_root.is_object() || !_root.contains("features") || !_root["features"].is_array())
            return;
        const json& features = _root["features"];
        for (std::size_t i = 0; i < features.size(); ++i) {
            const json& feature = features[i];
            // Entries without a readable type cannot be assigned to a check. They are passed over,
            // but still use up their index, so the paths match the positions in the file.
            if (!feature.is_object() || !feature.contains("type") || !feature["type"].is_string())
                continue;
            const std::string path = Format("features[{0}]", i);
            const std::string type = feature["type"].get<std::string>();
            if (type == LevelPuzzle::TUTORIAL_TYPE) {
                // The path is recorded before the feature is checked and whether or not it has a
                // fault, since IsPlayable also has to match problems the loader reported under it.
                _solverPaths.push_back(path);
                CheckTutorial(feature, path);
            } else if (type == LevelPuzzle::GRAVITY_TYPE) {
                _solverPaths.push_back(path);
                // Called only for the problems it reports; the gravity it reads is not used here.
                LevelPuzzle::ReadGravity(feature, _report, path);
            } else if (type == BOMB_TYPE) {
                CheckBomb(feature, path);
            }
        }
    }

    void CheckTutorial(const json& feature, const std::string& path) {
        // Reported at the feature itself, not at a member, because it is the missing layout that
        // makes the tutorial impossible. Nothing further can be compared without icons at known
        // cells.
        if (_level.ListLines().empty()) {
            _report.Error(path, "a tutorial needs a fixed layout: it teaches pairs at known cells");
            return;
        }
        if (!HasUsableGrid())
            return;
        // Malformed members are the loader's to report.
        const std::array<Vector2Int, 4> cells = LevelPuzzle::TutorialCells(feature);
        const Vector2Int size = _grid->Size();
        // All four cells are tested before giving up, so a designer sees each bad position in one
        // run.
        bool outside = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Vector2Int cell = cells[i];
            if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) {
                _report.Error(path + "." + LevelPuzzle::TUTORIAL_MEMBERS[i],
                              Format("{0} holds no tile: the grid is {1} × {2}", Cell(cell), size.x, size.y));
                outside = true;
            }
        }
        // The matrix and occupancy lookups below index by these cells, so none may lie outside the
        // grid.
        if (outside)
            return;

        // The board as the tutorial finds it: every grid cell holds a tile. Only cells inside the
        // grid are marked; the margin band is left as the occupancy was built.
        Game::Grid::CellOccupancy occupancy(size, _grid->Margin());
        for (std::int32_t y = 0; y < size.y; ++y)
            for (std::int32_t x = 0; x < size.x; ++x)
                occupancy.SetFree({x, y}, false);
        // One search serves both pairs, so the cells freed at the end of the first round must be
        // visible to it in the second.
        Game::Pathfinding::ConnectionSearch pathfinder(occupancy);
        const Game::Settings::IconMatrix matrix = _level.Matrix();
        // The four cells form two pairs, at indexes 0 and 1 and at 2 and 3; first is the index
        // where a pair starts.
        for (std::size_t first : {std::size_t{0}, std::size_t{2}}) {
            const Vector2Int a = cells[first];
            const Vector2Int b = cells[first + 1];
            const std::string names = Format("{0} {1} and {2} {3}", LevelPuzzle::TUTORIAL_MEMBERS[first],
                                             Cell(a), LevelPuzzle::TUTORIAL_MEMBERS[first + 1], Cell(b));
            // Must come before the icon and path tests: the matrix still shows the icons of the
            // first pair, so a reused cell would look like a tile that is there.
            if (first == 2 && (a == cells[0] || a == cells[1] || b == cells[0] || b == cells[1])) {
                _report.Error(path,
                              names + ": the second pair uses a cell of the first, which is empty by then");
                continue;
            }
            if (a == b) {
                _report.Error(path, names + " are the same cell; a pair needs two tiles");
                continue;
            }
            // The icons are compared first, and a path is searched only for equal ones, so a pair
            // gets one problem at most. An empty path means the two tiles cannot be joined.
            if (matrix(a.x, a.y) != matrix(b.x, b.y))
                _report.Error(path, names + Format(" hold icons {0} and {1}; a taught pair needs one icon",
                                                   matrix(a.x, a.y), matrix(b.x, b.y)));
            else if (pathfinder.FindPath(a, b).empty())
                _report.Error(path,
                              names + (first == 0 ? " are not connectable"
                                                  : " are not connectable once the first pair is gone"));
            // The second pair is taught after the first has gone.
            occupancy.SetFree(a, true);
            // Reached even when the pair has the wrong icons or no path, so the second pair is
            // judged on the board it would meet once the first is mended.
            occupancy.SetFree(b, true);
        }
    }

    void CheckBomb(const json& feature, const std::string& path) {
        // A missing or non-numeric time keeps the default and so passes here; only a number of 0
        // or less is reported.
        float time = BOMB_DEFAULT_TIME;
        if (feature.contains("time") && feature["time"].is_number())
            time = feature["time"].get<float>();
        if (time <= 0)
            _report.Error(path + ".time",
                          "a bomb needs a time above 0 seconds, found " + Engine::ToText(time));
    }

    void CheckRewards() {
        // Only this settings class carries rewards. For a null grid or another implementation the
        // cast gives null and the list is skipped.
        if (const auto* grid = dynamic_cast<const GridSettingsAsset*>(_grid)) {
            if (IsInlineGrid())
                CheckRising(grid->Rewards(), "gridSettings.rewards", "");
            else
                CheckRising(grid->Rewards(), "", "gridSettings");
        }
        // The level's own list is checked apart from the grid's, so its first threshold need not
        // lie above the grid's last.
        CheckRising(_level.OwnRewards(), "rewards", "");
    }

    // Entry i is reported at listPath[i], or at assetMember when the list lives in a named asset.
    void CheckRising(const std::vector<std::shared_ptr<const Game::Settings::Reward>>& rewards,
                     const std::string& listPath, const std::string& assetMember) {
        // Empty until the first reward is seen, so the first threshold may have any value.
        std::optional<std::int32_t> previous;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // An empty entry is skipped, but the thresholds on either side of it are still
            // compared and later entries keep their index.
            if (rewards[i] == nullptr)
                continue;
            const std::int32_t score = rewards[i]->Score();
            // Equal thresholds are refused as well: 100 followed by 100 is a problem.
            if (previous && score <= *previous) {
                const std::string reason =
                    Format("threshold {0} after {1}; thresholds must rise", score, *previous);
                if (assetMember.empty())
                    _report.Error(Format("{0}[{1}]", listPath, i), reason);
                else
                    _report.Error(assetMember, Format("rewards[{0}] of the named asset: {1}", i, reason));
            }
            // Moves on even after a problem, so each entry is compared with its direct
            // predecessor. For 100, 50, 60 only the 50 is reported, since 60 rises from 50.
            previous = score;
        }
    }

    const json& _root;
    const Game::Settings::Level& _level;
    AssetReport& _report;
    const Game::Grid::IGridSettings* _grid;
    // The features the solver follows, by their paths ("features[2]").
    std::vector<std::string> _solverPaths;
};

// The merges as "(x1, y1)-(x2, y2)", one after the other.
std::string Sequence(const std::vector<Merge>& merges) {
    std::string text;
    // The separator depends on the text so far, so there is no leading space, and an empty list
    // gives an empty string.
    for (const Merge& merge : merges)
        text += Format("{0}{1}-{2}", text.empty() ? "" : " ", Cell(merge.from), Cell(merge.to));
    return text;
}

// The value of a flag: a whole number from 1 on.
std::optional<std::uint64_t> ReadCount(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12x" fails at the x. A minus sign, an empty text and a
    // number too large for 64 bits fail as well, and 0 is refused separately.
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

// A fixed layout's verdict: a line for the designer, and a problem when it cannot be cleared.
void ReportFixed(const LevelPuzzle& puzzle, std::string_view file, const SolverOptions& options,
                 std::vector<Engine::AssetProblem>& problems, std::ostream& out) {
    // Solves with the opening in place, so on a tutorial level the taught pairs are played first.
    const SolveResult result = Solver(options.budget).Solve(puzzle.Fixed());
    switch (result.verdict) {
        case SolveResult::Verdict::Solvable:
            out << file << ": solvable in " << result.merges.size()
                << (result.merges.size() == 1 ? " merge: " : " merges: ") << Sequence(result.merges) << '\n';
            break;
        case SolveResult::Verdict::Unsolvable:
            // Being a problem, this verdict also keeps the file from being called valid and makes
            // the exit status 1. The other two verdicts only print a line.
            problems.push_back({Engine::LogLevel::Error, std::string(file), "matrix",
                                Format("unsolvable: no order of merges clears the layout without a shuffle "
                                       "({0} positions searched)",
                                       result.nodes)});
            break;
        case SolveResult::Verdict::Undecided:
            out << file << ": undecided after " << result.nodes << " nodes; --budget raises the limit\n";
            break;
    }
}

// Whether any order of merges can leave tiles without a connectable pair. The opening is left out: a
// replay, with the tutorial seen, may start anywhere. A dead end is a problem on a tutorial level, whose
// player must never meet a shuffle; on others it is for the designer to know.
void ReportEveryPlay(const LevelPuzzle& puzzle, std::string_view file, const SolverOptions& options,
                     std::vector<Engine::AssetProblem>& problems, std::ostream& out) {
    // A copy, so that dropping the opening does not touch the puzzle the caller holds. This search
    // also has the full budget to itself, whatever the first one used.
    Puzzle fixed = puzzle.Fixed();
    fixed.SetOpening({});
    const EveryPlayResult result = Solver(options.budget).EveryPlay(fixed);
    switch (result.verdict) {
        case EveryPlayResult::Verdict::EveryPlayClears:
            out << file << ": every play clears (" << result.nodes << " positions)\n";
            break;
        case EveryPlayResult::Verdict::DeadEnd: {
            const std::string reason =
                result.merges.empty()
                    ? std::string("can dead-end: the start has no connectable pair")
                    : Format("can dead-end: {0} leaves no connectable pair", Sequence(result.merges));
            // The same finding goes two ways: as a problem it affects the exit status, as a
            // printed line it does not.
            if (puzzle.HasTutorial())
                problems.push_back({Engine::LogLevel::Error, std::string(file), "matrix", reason});
            else
                out << file << ": " << reason << '\n';
            break;
        }
        case EveryPlayResult::Verdict::Undecided:
            out << file << ": every play: undecided after " << result.nodes
                << " nodes; --budget raises the limit\n";
            break;
    }
}

// The share of random deals that can be cleared without a shuffle.
void ReportDeals(const LevelPuzzle& puzzle, std::string_view file, const SolverOptions& options,
                 std::ostream& out) {
    const Solver solver(options.budget);
    std::uint64_t solvable = 0;
    std::uint64_t undecided = 0;
    // Seeds start at 1 and run in order, so the same level and flags give the same deals each
    // time.
    for (std::uint64_t seed = 1; seed <= options.seeds; ++seed) {
        const SolveResult result = solver.Solve(puzzle.Deal(static_cast<std::uint32_t>(seed)));
        solvable += result.verdict == SolveResult::Verdict::Solvable ? 1 : 0;
        // Deals that are neither solvable nor undecided are proven unsolvable and can be read from
        // the difference: 15 of 20 solvable with 2 undecided leaves 3. None of them counts as a
        // problem of the file.
        undecided += result.verdict == SolveResult::Verdict::Undecided ? 1 : 0;
    }
    out << file << ": solvable without shuffle in " << solvable << " of " << options.seeds << " deals";
    if (undecided > 0)
        out << " (" << undecided << " undecided after " << options.budget << " nodes)";
    out << '\n';
}

}  // namespace

CheckedLevel CheckLevelFile(const std::filesystem::path& file) {
    AssetReport report(file.string());
    const std::optional<json> root = Engine::Resources::ParseFile(file, report);
    // Without parsed JSON there is nothing to load or check, so the problems gathered so far are
    // the whole result.
    if (!root)
        return {report.Problems(), std::nullopt};
    std::optional<Game::Settings::Level> level;
    {
        Engine::JsonReader reader(*root, report);
        level = Game::Settings::Level::FromJson(reader);
    }
    LevelChecks checks(*root, *level, report);
    checks.Run();
    CheckedLevel checked{report.Problems(), std::nullopt};
    // Level and JSON are both local and gone once this returns, so the puzzle has to hold for
    // itself whatever it needs from them.
    if (checks.IsPlayable())
        checked.puzzle.emplace(*level, *root);
    return checked;
}

std::vector<Engine::AssetProblem> ValidateLevelFile(const std::filesystem::path& file) {
    return CheckLevelFile(file).problems;
}

bool ReadSolverOption(std::span<const std::string_view> arguments, std::size_t& index,
                      SolverOptions& options) {
    const std::string_view flag = arguments[index];
    // A flag in last place has no value to read and is refused before the access to index + 1.
    // Whenever false is returned, index and options are unchanged.
    if ((flag != "--budget" && flag != "--seeds") || index + 1 >= arguments.size())
        return false;
    const std::optional<std::uint64_t> value = ReadCount(arguments[index + 1]);
    if (!value)
        return false;
    (flag == "--budget" ? options.budget : options.seeds) = *value;
    // Leaves index on the value, not past it, as the caller's own loop takes the next step. For
    // "--budget 500 a.json" it goes from 0 to 1, and the loop then reaches the file at 2.
    ++index;
    return true;
}

int RunValidate(std::span<const std::string_view> arguments, std::ostream& out) {
    SolverOptions options;
    std::vector<std::string_view> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Only two dashes mark a flag; anything else is taken as a file name. Flags may stand
        // between or after the files and apply to all of them, since no file is read before the
        // loop ends.
        if (arguments[i].rfind("--", 0) != 0) {
            files.push_back(arguments[i]);
        } else if (!ReadSolverOption(arguments, i, options)) {
            // Dropping the files sends a bad flag down the same way as a call without files: usage
            // text and status 2, with no file checked.
            files.clear();
            break;
        }
    }
    if (files.empty()) {
        out << "usage: korvel-level validate [--budget N] [--seeds K] FILE...\n";
        return 2;
    }
    bool anyProblem = false;
    for (std::string_view file : files) {
        CheckedLevel checked = CheckLevelFile(std::filesystem::path(file));
        std::ostringstream verdict;
        if (checked.puzzle && checked.puzzle->HasFixedLayout()) {
            ReportFixed(*checked.puzzle, file, options, checked.problems, verdict);
            ReportEveryPlay(*checked.puzzle, file, options, checked.problems, verdict);
        } else if (checked.puzzle)
            ReportDeals(*checked.puzzle, file, options, verdict);
        for (const Engine::AssetProblem& problem : checked.problems)
            out << problem.ToString() << '\n';
        out << verdict.str();
        // Tested after the solver reports, so an unsolvable layout is not called valid. An
        // undecided one can be.
        if (checked.problems.empty())
            out << file << ": valid\n";
        // Remembers a problem from any file while the loop goes on, so one bad level does not stop
        // the check of the rest.
        anyProblem = anyProblem || !checked.problems.empty();
    }
    return anyProblem ? 1 : 0;
}

}  // namespace Korvel::Tools::Level
