/*
 * Checks how tiles pack towards one side of a grid, using small grids written as text. The board
 * passes its size and an emptiness test to the rule, receives a list of moves and applies them in
 * list order, so the order is tested along with the result. The parameterized cases compare the
 * grid after a fall, two further tests compare the move list itself, and the last test covers
 * quarter turns between directions.
 */
#include "game/features/GravityRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Features {
namespace {

using Engine::Vector2Int;

// A grid drawn as rows of characters, '.' for an empty cell; moves are applied the way the feature does.
class Board {
public:
    explicit Board(std::vector<std::string> rows) : _rows(std::move(rows)) {}

    // The width comes from the first row, so a board needs at least one row, and its rows must
    // have equal length.
    Vector2Int Size() const { return {static_cast<int>(_rows[0].size()), static_cast<int>(_rows.size())}; }
    bool IsEmpty(Vector2Int cell) const { return At(cell) == '.'; }

    // The rule reads the grid through the predicate before any move is applied. The moves then run
    // one by one: "A.B.C" packed left moves B from x = 2 to 1, then C from x = 4 to 2, a cell that
    // is empty only because B left it first.
    std::vector<TileMove> Fall(Direction direction) {
        auto moves =
            GravityRule::Compact(Size(), direction, [this](Vector2Int cell) { return IsEmpty(cell); });
        for (const TileMove& move : moves) {
            EXPECT_TRUE(IsEmpty(move.to)) << "a move lands on an occupied cell";
            At(move.to) = At(move.from);
            At(move.from) = '.';
        }
        return moves;
    }
    const std::vector<std::string>& Rows() const { return _rows; }

private:
    char& At(Vector2Int cell) { return _rows[cell.y][cell.x]; }
    char At(Vector2Int cell) const { return _rows[cell.y][cell.x]; }

    std::vector<std::string> _rows;
};

struct FallCase {
    const char* name;
    Direction direction;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

class GravityFall : public testing::TestWithParam<FallCase> {};

TEST_P(GravityFall, PacksEveryLineTowardsItsFrontKeepingTheOrder) {
    Board board(GetParam().before);
    board.Fall(GetParam().direction);
    EXPECT_EQ(GetParam().after, board.Rows());
}

// Row 0 is the top, so Up packs towards it. In the Up case column 0 reads A, empty, E and becomes
// A, E, empty, while column 2 is full and keeps C, D, F.
INSTANTIATE_TEST_SUITE_P(
    AllDirections, GravityFall,
    testing::Values(FallCase{"RowLeft", Direction::Left, {"A.B.C"}, {"ABC.."}},
                    FallCase{"RowRight", Direction::Right, {"A.B.C"}, {"..ABC"}},
                    FallCase{"Up", Direction::Up, {"A.C", ".BD", "E.F"}, {"ABC", "E.D", "..F"}},
                    FallCase{"Down", Direction::Down, {"A.C", ".BD", "E.F"}, {"..C", "A.D", "EBF"}},
                    FallCase{"Left", Direction::Left, {".A.B", "C...", "..DE"}, {"AB..", "C...", "DE.."}},
                    FallCase{"Right", Direction::Right, {".A.B", "C...", "..DE"}, {"..AB", "...C", "..DE"}},
                    FallCase{"FullGridStays", Direction::Down, {"AB", "CD"}, {"AB", "CD"}},
                    FallCase{"EmptyGridStays", Direction::Up, {"..", ".."}, {"..", ".."}}),
    [](const testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST(GravityRule, MovesComeLineByLineFromTheFrontOfEachLine) {
    Board board({"A.B", ".C.", "..D"});
    const std::vector<TileMove> moves = board.Fall(Direction::Right);
    // Row 0 scanned from x = 2 down: B stays, A goes to x = 1; row 1: C to x = 2; row 2: D stays.
    EXPECT_EQ((std::vector<TileMove>{{{0, 0}, {1, 0}}, {{1, 1}, {2, 1}}}), moves);
}

TEST(GravityRule, AFreeTileInTheFrontCellCountsAsEmpty) {
    // A column with a removed tile in row 0 and a tile in row 1, pulled up: the tile takes row 0.
    const std::vector<bool> removed = {true, false};
    // The grid is one column of two rows, so the row alone picks the flag.
    auto moves =
        GravityRule::Compact({1, 2}, Direction::Up, [&](Vector2Int cell) { return removed[cell.y]; });
    EXPECT_EQ((std::vector<TileMove>{{{0, 1}, {0, 0}}}), moves);
}

// Both tables are indexed by the numeric value of the direction and fit the order Up, Right, Down,
// Left. The wrap shows at the ends: Left (3) turned clockwise gives Up (0), and Up turned the
// other way gives Left.
TEST(GravityRule, QuarterTurnsWrapAround) {
    const Direction clockwise[] = {Direction::Right, Direction::Down, Direction::Left, Direction::Up};
    const Direction counter[] = {Direction::Left, Direction::Up, Direction::Right, Direction::Down};
    for (int value = 0; value < 4; ++value) {
        EXPECT_EQ(clockwise[value], GravityRule::Turn(static_cast<Direction>(value), true)) << value;
        EXPECT_EQ(counter[value], GravityRule::Turn(static_cast<Direction>(value), false)) << value;
    }
}

}  // namespace
}  // namespace Korvel::Game::Features
