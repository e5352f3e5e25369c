#pragma once

#include "tools/level/Puzzle.h"

#include <cstdint>
#include <vector>

namespace Korvel::Tools::Level {

// What a search found out about a puzzle.
struct SolveResult {
    enum class Verdict { Solvable, Unsolvable, Undecided };

    Verdict verdict = Verdict::Undecided;
    // When solvable: every merge from the start to the empty grid, the opening included; each names the
    // tiles' cells at the moment of the merge (gravity moves them in between).
    std::vector<Merge> merges;
    // Positions expanded; an undecided search stopped at the budget.
    std::uint64_t nodes = 0;
};

// Whether every order of merges a player can make clears a puzzle: no position reachable by merges
// (each one the game allows) is left with tiles and no connectable pair, where the game would have to
// shuffle. The opening is played first; past it, every merge the connection search allows is followed.
struct EveryPlayResult {
    enum class Verdict { EveryPlayClears, DeadEnd, Undecided };

    Verdict verdict = Verdict::Undecided;
    // For a dead end: the merges from the start that reach it, the opening included.
    std::vector<Merge> merges;
    // Positions expanded; an undecided search stopped at the budget.
    std::uint64_t nodes = 0;
};

// Decides whether a puzzle can be cleared completely without a shuffle: a depth-first search over
// merge orders, each merge allowed when the game's connection search joins the two tiles, gravity
// applied after it as the feature does. Positions already found to be dead ends are remembered by
// their remaining tiles (with gravity, by every tile's cell and icon), so each is expanded once.
// Candidate merges are tried shortest path first; without gravity the last two tiles of an icon, once
// connectable, are merged at once, which loses nothing because removing tiles only frees cells.
class Solver {
public:
    static constexpr std::uint64_t DEFAULT_BUDGET = 200000;

    // At most budget positions are expanded before the search gives up as undecided.
    explicit Solver(std::uint64_t budget = DEFAULT_BUDGET) : _budget(budget) {}

    // An opening merge that cannot be played (no such pair, no path) makes the puzzle unsolvable.
    SolveResult Solve(const Puzzle& puzzle) const;
    // Visits every reachable position once (a position is its tiles' cells and icons); an opening merge
    // that cannot be played is a dead end there.
    EveryPlayResult EveryPlay(const Puzzle& puzzle) const;

private:
    std::uint64_t _budget;
};

}  // namespace Korvel::Tools::Level
