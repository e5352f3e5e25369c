#include "tools/level/PairCommand.h"

#include "engine/text/Format.h"
#include "game/pathfinding/ConnectionSearch.h"
#include "game/pathfinding/PairSearch.h"
#include "tools/level/Board.h"

namespace Korvel::Tools::Level {
namespace {

// The game's per-frame budget; frames do not exist here, so it changes nothing but the step count.
constexpr std::int32_t FAILED_SEARCHES_PER_STEP = 30;

}  // namespace

std::string AnswerPairQuery(std::string_view line) {
    const Board board(line, false);
    Game::Pathfinding::ConnectionSearch pathfinder(board.Cells());
    Game::Pathfinding::PairSearch search(pathfinder, board.Tiles());
    while (search.Step(FAILED_SEARCHES_PER_STEP) != Game::Pathfinding::PairSearch::Status::Done) {
    }
    if (!search.From())
        return "{\"pair\": null}";
    const auto from = search.From()->Position();
    const auto to = search.To()->Position();
    return Engine::Format("{{\"pair\": [[{0}, {1}], [{2}, {3}]]}}", from.x, from.y, to.x, to.y);
}

}  // namespace Korvel::Tools::Level
