/*
 * Answers a path query by running the game's connection search between the two cells named in the
 * query and writing the result as JSON.
 */
#include "tools/level/PathCommand.h"

#include "engine/text/Format.h"
#include "game/pathfinding/ConnectionSearch.h"
#include "tools/level/Board.h"

namespace Korvel::Tools::Level {

std::string AnswerPathQuery(std::string_view line) {
    const Board board(line, true);
    Game::Pathfinding::ConnectionSearch pathfinder(board.Cells());
    const auto path = pathfinder.FindPath(board.QueryEnds()->from, board.QueryEnds()->to);
    std::string reply = "{\"path\": [";
    // An empty path skips the loop and gives {"path": []}.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            reply += ", ";
        reply += Engine::Format("[{0}, {1}]", path[i]->Position().x, path[i]->Position().y);
    }
    return reply + "]}";
}

}  // namespace Korvel::Tools::Level
