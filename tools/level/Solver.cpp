#include "tools/level/Solver.h"

#include "game/features/GravityRule.h"
#include "game/grid/CellOccupancy.h"
#include "game/pathfinding/ConnectionSearch.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

namespace Korvel::Tools::Level {
namespace {

using Engine::Vector2Int;
using Cells = std::vector<std::int32_t>;

// One search over one puzzle. Cells are kept as icon numbers in row order; the occupancy the
// connection search reads shows one position at a time and is brought in step before each search.
class Search {
public:
    // All zeros in _shown means every cell is free, and Show relies on that matching the state the
    // occupancy starts in. _connections is built on _occupancy, so _occupancy has to be declared
    // before it.
    Search(const Puzzle& puzzle, std::uint64_t budget)
        : _puzzle(puzzle),
          _budget(budget),
          _occupancy(puzzle.Size(), puzzle.Margin()),
          _connections(_occupancy),
          _shown(puzzle.Cells().size(), 0) {}

    SolveResult Run() {
        Cells cells;
        std::size_t tiles = 0;
        SolveResult result;
        if (!Open(cells, tiles, result.merges)) {
            result.verdict = SolveResult::Verdict::Unsolvable;
            return result;
        }
        if (tiles == 0) {
            result.verdict = SolveResult::Verdict::Solvable;
            return result;
        }

        std::vector<Frame> stack;
        std::string key = Key(cells);
        stack.push_back(Expand(std::move(cells), tiles, std::move(key)));
        std::uint64_t nodes = 1;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.candidates.size()) {
                _dead.insert(std::move(top.key));
                stack.pop_back();
                continue;
            }
            auto [next, left] = PlayNext(top);
            if (left == 0) {
                AppendPath(stack, result.merges);
                result.verdict = SolveResult::Verdict::Solvable;
                result.nodes = nodes;
                return result;
            }
            std::string nextKey = Key(next);
            if (_dead.contains(nextKey))
                continue;
            if (nodes >= _budget) {
                result.verdict = SolveResult::Verdict::Undecided;
                result.nodes = nodes;
                return result;
            }
            ++nodes;
            stack.push_back(Expand(std::move(next), left, std::move(nextKey)));
        }
        result.verdict = SolveResult::Verdict::Unsolvable;
        result.nodes = nodes;
        return result;
    }

    // Every reachable position, depth first; positions already visited are skipped, since the merges
    // from them have been followed already.
    EveryPlayResult RunEveryPlay() {
        Cells cells;
        std::size_t tiles = 0;
        EveryPlayResult result;
        if (!Open(cells, tiles, result.merges)) {
            result.verdict = EveryPlayResult::Verdict::DeadEnd;
            return result;
        }
        result.verdict = EveryPlayResult::Verdict::EveryPlayClears;
        if (tiles == 0)
            return result;
        const auto deadEnd = [&](const std::vector<Frame>& stack) {
            AppendPath(stack, result.merges);
            result.verdict = EveryPlayResult::Verdict::DeadEnd;
        };

        std::vector<Frame> stack;
        std::string key = Key(cells);
        _dead.insert(key);
        stack.push_back(Expand(std::move(cells), tiles, std::move(key), true));
        std::uint64_t nodes = 1;
        if (stack.back().candidates.empty()) {
            deadEnd(stack);
            result.nodes = nodes;
            return result;
        }
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.candidates.size()) {
                stack.pop_back();
                continue;
            }
            auto [next, left] = PlayNext(top);
            if (left == 0)
                continue;
            std::string nextKey = Key(next);
            if (!_dead.insert(nextKey).second)
                continue;
            if (nodes >= _budget) {
                result.verdict = EveryPlayResult::Verdict::Undecided;
                result.nodes = nodes;
                return result;
            }
            ++nodes;
            stack.push_back(Expand(std::move(next), left, std::move(nextKey), true));
            if (stack.back().candidates.empty()) {
                // The merges that led here, this one last.
                stack.pop_back();
                deadEnd(stack);
                break;
            }
        }
        result.nodes = nodes;
        return result;
    }

private:
    // A position on the search path and the merges still to try from it.
    struct Frame {
        Cells cells;
        std::size_t tiles = 0;
        std::string key;
        std::vector<Merge> candidates;
        std::size_t next = 0;
    };
    // Plays the top position's next candidate: the position it leads to and the tiles left there.
    std::pair<Cells, std::size_t> PlayNext(Frame& top) const {
        const Merge& merge = top.candidates[top.next++];
        Cells next = top.cells;
        std::size_t left = top.tiles;
        Apply(next, left, merge);
        return {std::move(next), left};
    }
    // The merges the stack has taken so far, from its first position on.
    static void AppendPath(const std::vector<Frame>& stack, std::vector<Merge>& merges) {
        for (const Frame& frame : stack)
            if (frame.next > 0)
                merges.push_back(frame.candidates[frame.next - 1]);
    }
    // A merge the connection search allows, with the cell count of its path.
    struct Candidate {
        Merge merge;
        std::size_t length;
    };

    // Row order: in a grid 6 wide, cell (2, 1) is index 8, and CellOf turns 8 back into (2, 1).
    std::size_t Index(Vector2Int cell) const {
        return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(_puzzle.Size().x) +
               static_cast<std::size_t>(cell.x);
    }
    Vector2Int CellOf(std::size_t index) const {
        const auto width = static_cast<std::size_t>(_puzzle.Size().x);
        return {static_cast<std::int32_t>(index % width), static_cast<std::int32_t>(index / width)};
    }
    static std::size_t TileCount(const Cells& cells) {
        return static_cast<std::size_t>(std::count_if(
            cells.begin(), cells.end(), [](std::int32_t icon) { return icon != Puzzle::EMPTY; }));
    }

    // The start after the features' first run and the opening merges; false when an opening merge
    // cannot be played.
    bool Open(Cells& cells, std::size_t& tiles, std::vector<Merge>& played) {
        cells = _puzzle.Cells();
        tiles = TileCount(cells);
        _startTiles = tiles;
        // The features run at the level start too.
        if (tiles > 0)
            ApplyGravity(cells, 0);
        for (const Merge& merge : _puzzle.Opening()) {
            if (!CanMerge(cells, merge))
                return false;
            Apply(cells, tiles, merge);
            played.push_back(merge);
        }
        return true;
    }

    // Frees and fills the occupancy's cells where they differ from the position.
    void Show(const Cells& cells) {
        // The position shown last may come from another branch, so cells can change either way.
        // Passing on only the differences keeps the step between similar positions small.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::uint8_t occupied = cells[i] != Puzzle::EMPTY ? 1 : 0;
            if (_shown[i] != occupied) {
                _occupancy.SetFree(CellOf(i), occupied == 0);
                _shown[i] = occupied;
            }
        }
    }

    bool Connects(Vector2Int from, Vector2Int to) { return !_connections.FindPath(from, to).empty(); }

    bool CanMerge(const Cells& cells, const Merge& merge) {
        // Opening merges come from the puzzle unchecked, so the bounds are tested before Index is
        // used on them.
        if (!_occupancy.IsInGrid(merge.from) || !_occupancy.IsInGrid(merge.to) || merge.from == merge.to)
            return false;
        const std::int32_t icon = cells[Index(merge.from)];
        if (icon == Puzzle::EMPTY || icon != cells[Index(merge.to)])
            return false;
        Show(cells);
        return Connects(merge.from, merge.to);
    }

    // Both tiles go; the features run unless the grid is empty.
    void Apply(Cells& cells, std::size_t& tiles, const Merge& merge) const {
        cells[Index(merge.from)] = Puzzle::EMPTY;
        cells[Index(merge.to)] = Puzzle::EMPTY;
        // Holds only if the merge names two different cells with tiles, which CanMerge ensures for
        // the opening and Expand for its candidates. A count that drifted would miss zero, the
        // sign of a solved grid.
        tiles -= 2;
        if (tiles > 0)
            ApplyGravity(cells, (_startTiles - tiles) / 2);
    }

    void ApplyGravity(Cells& cells, std::uint64_t application) const {
        // The settings run in their order, each on the cells as the one before left them.
        for (const GravitySettings& gravity : _puzzle.Gravity()) {
            const auto moves = Game::Features::GravityRule::Compact(
                _puzzle.Size(), gravity.DirectionOf(application),
                [&](Vector2Int cell) { return cells[Index(cell)] == Puzzle::EMPTY; });
            for (const Game::Features::TileMove& move : moves) {
                cells[Index(move.to)] = cells[Index(move.from)];
                cells[Index(move.from)] = Puzzle::EMPTY;
            }
        }
    }

    // The cells that hold tiles, and with gravity the icon of each, in row order.
    std::string Key(const Cells& cells) const {
        // One bit a cell: 20 cells take 3 bytes, and cell 10 is bit 2 of byte 1.
        std::string key((cells.size() + 7) / 8, '\0');
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] != Puzzle::EMPTY)
                key[i / 8] = static_cast<char>(key[i / 8] | (1 << (i % 8)));
        // Without gravity tiles never move, so the occupied cells alone tell which icon is where.
        // With gravity the same cells can hold different icons, and these are appended. Either way
        // the key fixes the tile count, and so which gravity application comes next.
        if (_puzzle.Gravity().empty())
            return key;
        for (const std::int32_t icon : cells) {
            if (icon == Puzzle::EMPTY)
                continue;
            // Seven bits a byte, the high bit marking a byte that follows.
            for (auto rest = static_cast<std::uint32_t>(icon);; rest >>= 7) {
                // Icon 300 becomes the bytes 0xAC and 0x02: its low seven bits are 44, stored with
                // the high bit set, and 2 is left for the second byte.
                key.push_back(static_cast<char>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0)));
                if (rest < 0x80)
                    break;
            }
        }
        return key;
    }

    // With every, all allowed merges are candidates; otherwise an icon's last pair may stand for them.
    Frame Expand(Cells cells, std::size_t tiles, std::string key, bool every = false) {
        Show(cells);
        std::map<std::int32_t, std::vector<Vector2Int>> byIcon;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] != Puzzle::EMPTY)
                byIcon[cells[i]].push_back(CellOf(i));

        std::vector<Candidate> found;
        for (const auto& [icon, group] : byIcon) {
            for (std::size_t a = 0; a < group.size(); ++a) {
                for (std::size_t b = a + 1; b < group.size(); ++b) {
                    const std::size_t length = _connections.FindPath(group[a], group[b]).size();
                    if (length == 0)
                        continue;
                    if (!every && group.size() == 2 && _puzzle.Gravity().empty()) {
                        found.assign(1, {{group[a], group[b]}, length});
                        return Finish(std::move(cells), tiles, std::move(key), found);
                    }
                    found.push_back({{group[a], group[b]}, length});
                }
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
        return Finish(std::move(cells), tiles, std::move(key), found);
    }

    static Frame Finish(Cells cells, std::size_t tiles, std::string key,
                        const std::vector<Candidate>& found) {
        Frame frame{std::move(cells), tiles, std::move(key), {}, 0};
        frame.candidates.reserve(found.size());
        for (const Candidate& candidate : found)
            frame.candidates.push_back(candidate.merge);
        return frame;
    }

    const Puzzle& _puzzle;
    std::uint64_t _budget;
    Game::Grid::CellOccupancy _occupancy;
    Game::Pathfinding::ConnectionSearch _connections;
    std::vector<std::uint8_t> _shown;
    std::size_t _startTiles = 0;
    // Positions known to be dead ends; for every play, the positions visited.
    std::unordered_set<std::string> _dead;
};

}  // namespace

// A new Search for each call keeps dead positions and the shown occupancy of one puzzle from
// reaching the next.
SolveResult Solver::Solve(const Puzzle& puzzle) const {
    return Search(puzzle, _budget).Run();
}

EveryPlayResult Solver::EveryPlay(const Puzzle& puzzle) const {
    return Search(puzzle, _budget).RunEveryPlay();
}

}  // namespace Korvel::Tools::Level
