/*
 * Reads arbitrary bytes as a saved level and aborts unless writing it out and reading it back
 * gives an equal one.
 */
#include "engine/resources/AssetReport.h"
#include "fuzz/FuzzInput.h"
#include "game/management/SavedLevel.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Korvel::Game::Management::SavedLevel;
    const Korvel::Fuzz::InputWorld world;
    Korvel::Engine::AssetReport report("Saved_Level");
    const std::optional<SavedLevel> level = SavedLevel::FromJson(Korvel::Fuzz::Text(data, size), report);
    // A record read is one the game writes back the same way.
    if (level) {
        Korvel::Engine::AssetReport again("Saved_Level");
        // An empty optional differs from a filled one, so a refused second read aborts here too.
        if (SavedLevel::FromJson(level->ToJson(), again) != level)
            std::abort();
    }
    return 0;
}
