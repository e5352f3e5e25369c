/*
 * Drives a recorded play without a live clock: it opens the application, loads the game scene and
 * steps the runtime once per recorded frame, while the scene's player replays the input. The
 * result is printed before it is compared, so a mismatch still shows its score and digest.
 */
#include "game/replay/ReplayRun.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Object.h"
#include "engine/sdl/Application.h"
#include "engine/text/Format.h"
#include "game/replay/ReplayPlayer.h"

#include <ostream>

namespace Korvel::Game::Replay {

int ReplayRun::Run(Engine::Application& application, std::string_view gameScene, std::ostream& out) {
    if (!application.Open())
        return 1;
    application.LoadFirstScene(gameScene);
    const auto* player = Engine::Object::FindObjectOfType<ReplayPlayer>();
    if (!player) {
        Engine::Log::Error("<b>[Replay]</b> The game scene has no replay player");
        return 1;
    }
    const Replay& replay = player->Recording();
    Engine::Runtime& runtime = application.GetRuntime();
    const std::int64_t frames = replay.FrameCount();
    // Counts from 1, as the recorder leaves out the frame that built the scene. With 3 frames a
    // full run ends at 4; a quit after the second leaves 3, reported below as 2 of 3.
    std::int64_t frame = 1;
    for (; frame <= frames && !runtime.IsQuitting(); ++frame)
        StepFrame(runtime, replay, frame);
    if (frame <= frames) {
        Engine::Log::Error(
            Engine::Format("<b>[Replay]</b> Stopped after {0} of {1} frames", frame - 1, frames));
        return 1;
    }
    // The scene may have been left (a quit), and the player with it.
    player = Engine::Object::FindObjectOfType<ReplayPlayer>();
    if (!player) {
        Engine::Log::Error("<b>[Replay]</b> The game scene was left before the recording ended");
        return 1;
    }
    out << "Score: " << player->Score() << "\nGrid digest: " << player->Digest() << std::endl;
    // Divergence is checked as well, since a play that left the recording could still reach the
    // same score and digest.
    const bool same =
        player->Divergence().empty() && player->Score() == replay.score && player->Digest() == replay.digest;
    if (same) {
        Engine::Log::Info(Engine::Format("<b>[Replay]</b> {0} frames replayed as recorded", frames));
        return 0;
    }
    Engine::Log::Error(
        Engine::Format("<b>[Replay]</b> The play ended otherwise than recorded: score {0}, "
                       "digest {1}",
                       replay.score, replay.digest));
    return 1;
}

void ReplayRun::StepFrame(Engine::Runtime& runtime, const Replay& replay, std::int64_t frame) {
    // A frame the replay has no entry for is not stepped at all.
    if (const FrameRun* run = replay.Frame(frame))
        runtime.Step(run->seconds);
}

}  // namespace Korvel::Game::Replay
