#pragma once

#include <string>
#include <string_view>

namespace Korvel::Tools::Level {

// "pair": {"rows": [...], "margin": 1} in, {"pair": [[x1, y1], [x2, y2]]} or {"pair": null} out: the
// first connectable pair the game's pair search reports with the tiles listed in row order.
std::string AnswerPairQuery(std::string_view line);

}  // namespace Korvel::Tools::Level
