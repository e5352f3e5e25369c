// The level tool's JSON-lines queries; the first byte says whether the query asks for a path's ends.
#include "fuzz/FuzzInput.h"
#include "tools/level/Board.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Korvel::Fuzz::InputWorld world;
    if (size == 0)
        return 0;
    try {
        const Korvel::Tools::Level::Board board(Korvel::Fuzz::Text(data + 1, size - 1), (data[0] & 1) != 0);
        (void)board.Tiles();
    } catch (const std::runtime_error&) {
        // Refused with its reason: what the tool answers as an error line.
    }
    return 0;
}
