#include "core/development/FpsViewer.h"

#include "engine/loop/Time.h"
#include "engine/text/Format.h"

#include <cmath>
#include <cstdint>

namespace Korvel::Core {

std::string FpsViewer::ReadOut(float frameSeconds) const {
    auto framesPerSecond = static_cast<std::int32_t>(std::ceil(1.0f / frameSeconds));
    float frameMilliseconds = frameSeconds * 1000.0f;
    return Engine::Format(_formatString, framesPerSecond, frameMilliseconds);
}

void FpsViewer::Update() {
    float frameSeconds = Engine::Time::UnscaledDeltaTime();
    // A frame of no duration (a stepped frame that stood still) has no rate to show.
    if (!(frameSeconds > 0))
        return;
    _elapsed += frameSeconds;
    ++_frames;
    if (_raised && _elapsed < _interval)
        return;
    update.Invoke(ReadOut(_elapsed / _frames));
    _raised = true;
    _elapsed = 0;
    _frames = 0;
}

}  // namespace Korvel::Core
