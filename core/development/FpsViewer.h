#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"

#include <string>

namespace Korvel::Core {

// Receives the formatted read-out every frame; the scene connects it to a text element.
using FpsViewerEvent = Engine::Event<std::string>;

// A frame-rate read-out: every frame it formats the frames per second (rounded up) and the frame time in
// milliseconds, both from the frame's unscaled duration, and raises update with the text. With an
// interval it raises the first frame's read-out and then one a interval, from the mean frame time over
// it: a label changed every frame would redraw an otherwise still screen every frame.
class FpsViewer : public Engine::Component {
public:
    static constexpr const char* DEFAULT_FORMAT = "FPS: {0}; Frame Time: {1:F2}";

    // {0} frames per second, {1} frame time in milliseconds.
    void SetFormatString(std::string format) { _formatString = std::move(format); }
    // Seconds of unscaled time between read-outs; 0 (the default) raises one every frame.
    void SetInterval(float seconds) { _interval = seconds; }
    // The read-out of a frame that lasted that many seconds.
    std::string ReadOut(float frameSeconds) const;

    FpsViewerEvent update;

protected:
    void Update() override;

private:
    std::string _formatString = DEFAULT_FORMAT;
    float _interval = 0;
    bool _raised = false;
    float _elapsed = 0;
    int _frames = 0;
};

}  // namespace Korvel::Core
