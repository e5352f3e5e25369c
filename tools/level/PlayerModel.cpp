/*
 * Estimates how long the simulated player searches a board and how likely a refused tap is.
 */
#include "tools/level/PlayerModel.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Tools::Level {

double PlayerModel::MeanSpotSeconds(const BoardView& board) const {
    // At least 1, which keeps the logarithm from going below 0 and the divisor below from being 0.
    const double icons = std::max(1, board.icons);
    const double pairs = std::max(1, board.connectablePairs);
    const double look = board.bomb ? bombScanShare : 1 + iconWeight * std::log2(icons);
    // With the defaults, 64 tiles, 16 icons and one pair give 0.045 × 64 × 2.4 = 6.912 s.
    const double scan = secondsPerTile * std::max(0, board.tiles) * look / std::pow(pairs, pairExponent);
    return reactSeconds + scan + secondsPerTurn * std::clamp(board.turns, 0, 2);
}

double PlayerModel::SpotSeconds(const BoardView& board, std::mt19937& random) const {
    std::lognormal_distribution<double> factor(0, spread);
    return MeanSpotSeconds(board) * factor(random);
}

double PlayerModel::WrongPairChance(const BoardView& board) const {
    return std::clamp(wrongPairChance + wrongPairPerIcon * std::max(0, board.icons), 0.0, 0.5);
}

}  // namespace Korvel::Tools::Level
