#pragma once

namespace Korvel::Engine {

// Points of the frame where platform services hook in (Runtime::AddFrameHook).
enum class FramePhase {
    PlatformEvents,   // first: input, focus and pause, HTTP polling, main-thread messages
    AfterLateUpdate,  // after every LateUpdate: layout, camera follow
    Render,           // drawing
    EndOfFrame,       // last, after deferred destroys and scene switches
};

}  // namespace Korvel::Engine
