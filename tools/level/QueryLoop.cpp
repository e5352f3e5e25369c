/*
 * Feeds input lines to a callback and writes one reply for each line that is not blank.
 */
#include "tools/level/QueryLoop.h"

#include "engine/text/Format.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <istream>
#include <ostream>

namespace Korvel::Tools::Level {

int RunQueryLoop(std::istream& in, std::ostream& out,
                 const std::function<std::string(std::string_view)>& answer) {
    std::string line;
    // Blank lines are counted too, so an error names the line's place in the input.
    for (std::uint64_t number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::string reply;
        try {
            reply = answer(line);
        } catch (const std::exception& error) {
            // Dumping as JSON escapes quotes; the replace handler keeps invalid UTF-8 from
            // throwing out of the loop.
            const nlohmann::json message = Engine::Format("line {0}: {1}", number, error.what());
            reply =
                "{\"error\": " + message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "}";
        }
        out << reply << '\n' << std::flush;
    }
    return 0;
}

}  // namespace Korvel::Tools::Level
