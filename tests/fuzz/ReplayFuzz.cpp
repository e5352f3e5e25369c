/*
 * Feeds arbitrary bytes to the replay reader and aborts if a replay it accepted cannot be read
 * again from its own JSON. Refused input ends the run quietly.
 */
#include "engine/resources/AssetReport.h"
#include "fuzz/FuzzInput.h"
#include "game/replay/Replay.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Korvel::Game::Replay::Replay;
    const Korvel::Fuzz::InputWorld world;
    Korvel::Engine::AssetReport report("replay.json");
    const std::optional<Replay> replay = Replay::FromJson(Korvel::Fuzz::Text(data, size), report);
    if (replay) {
        (void)replay->FrameCount();
        Korvel::Engine::AssetReport again("replay.json");
        if (!Replay::FromJson(replay->ToJson(), again))
            std::abort();
    }
    return 0;
}
