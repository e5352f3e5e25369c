#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace Korvel::Tools::Level {

// What a player sees when looking for the next pair.
struct BoardView {
    // Tiles still on the board.
    std::int32_t tiles = 0;
    // Different icons among them.
    std::int32_t icons = 0;
    // Pairs of tiles with one icon whose path the game would accept right now.
    std::int32_t connectablePairs = 0;
    // Turns of the path of the pair the player finds (0 to 2).
    std::int32_t turns = 0;
    // The pair holds a counting bomb: the player knows the icon to look for.
    bool bomb = false;
};

// The simulated player of `simulate` and `report`: how long a person takes to spot a pair, how often a
// pair is tapped that the game refuses, and when hints and shuffles are spent. Every parameter of the
// model is here, with the reason for its value; docs/DIFFICULTY.md shows the times they give.
//
// Spotting a pair is a visual search: the eye goes over the tiles until two that match and connect
// stand out. Its mean time grows with the tiles to look at, with the icons (more icons, fewer
// look-alike candidates per glance, so each tile is compared with more in memory) and with paths
// that turn (a turning path has to be traced, a straight one is seen at once), and it shrinks with the
// number of connectable pairs (the search stops at the first of several targets); a bomb's partner is
// looked for as one known icon (bombScanShare of the tiles, no icon term):
//
//   mean = reactSeconds
//        + secondsPerTile × tiles × (1 + iconWeight × log2(icons)) / connectablePairs ^ pairExponent
//        + secondsPerTurn × turns
//
// One search's time is the mean times a log-normal factor of spread `spread` (median 1), since search
// times are skewed: mostly quick, sometimes long.
struct PlayerModel {
    // The model's name for `--model`; the other is "fast", the steady bot without a model.
    static constexpr std::string_view NAME = "person";

    // Deciding and reaching for the first tile once the pair is seen: a simple reaction and a tap.
    double reactSeconds = 0.6;
    // From the first tile to its partner: the eye is already there, only the finger moves.
    double secondTapSeconds = 0.35;
    // Looking at one tile, about the dwell of one fixation with a comparison (0.2-0.3 s) spread over
    // the five or so tiles a glance covers.
    double secondsPerTile = 0.045;
    // Extra search per doubling of the icons: with 4 icons a tile is compared with a few in mind, with
    // 16 with many.
    double iconWeight = 0.35;
    // How much more connectable pairs shorten the search; below 1, since pairs cluster and are not
    // found independently.
    double pairExponent = 0.6;
    // A bomb's partner is a search for one known icon: the icons do not add to it, and it covers
    // this share of the tiles (the eye skips what does not look like the bomb's icon).
    double bombScanShare = 0.5;
    // Tracing one turn of a path around other tiles.
    double secondsPerTurn = 0.25;
    // Log-normal spread of one search around its mean.
    double spread = 0.35;
    // The chance that a tapped pair is one the game refuses (the right icons, no path), for a board
    // of one icon, and its growth per icon: similar icons and longer searches invite mistakes.
    double wrongPairChance = 0.02;
    double wrongPairPerIcon = 0.003;
    // A search this long makes the player give up looking and ask for help, a hint first, then a shuffle.
    double stuckSeconds = 12;
    // From a hint's blink starting to the first tap of the hinted pair.
    double hintReactSeconds = 0.7;
    // Charges the player holds at the level start: a player who keeps some of the rewards earned.
    std::int32_t hintCharges = 2;
    std::int32_t shuffleCharges = 1;

    // The mean seconds to spot a pair on the board; the board must have a connectable pair.
    double MeanSpotSeconds(const BoardView& board) const;
    // One search's seconds: the mean times a log-normal factor drawn from random.
    double SpotSeconds(const BoardView& board, std::mt19937& random) const;
    // The chance that the next pair tapped is refused, at most one half.
    double WrongPairChance(const BoardView& board) const;
};

// How the simulated player plays: as the player model, or without one (the fast bot) one tap every `pace`
// seconds.
struct BotStyle {
    static constexpr double DEFAULT_PACE = 0.6;

    std::optional<PlayerModel> model = PlayerModel{};
    double pace = DEFAULT_PACE;
    // Seeds the model's own generator, so the game's draws are the same for either style.
    std::uint32_t seed = 0;
};

}  // namespace Korvel::Tools::Level
