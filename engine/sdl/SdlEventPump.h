#pragma once

#include "engine/input/IEventPump.h"
#include "engine/math/Vector2Int.h"

#include <vector>

union SDL_Event;

namespace Korvel::Engine {

class InputQueue;
class SdlWindow;

// Drains SDL's event queue once per frame. Mouse buttons (positions scaled to drawable pixels),
// fingers (as pointers), keys and typed text go into the input queue; minimising and restoring
// (and Android's background and foreground), focus changes, quit requests and resizes come back as
// application events, a pause or resume only when the state really changes. Works the same with
// SDL_VIDEODRIVER=dummy, and without a window at all (only SDL's event subsystem up), where tests push
// synthetic events with SDL_PushEvent. Headless runs do not use it: they run on the null backend's
// HeadlessEventPump.
class SdlEventPump final : public IEventPump {
public:
    explicit SdlEventPump(SdlWindow& window);
    // Without a window: positions are taken as pixels of a drawable of that size, until a size-changed
    // window event names another.
    explicit SdlEventPump(Vector2Int headlessSize);

    std::vector<ApplicationEvent> Pump(InputQueue& input) override;
    bool IsPaused() const { return _paused; }

private:
    void Translate(const SDL_Event& event, InputQueue& input, std::vector<ApplicationEvent>& out);
    void SetPaused(bool paused, std::vector<ApplicationEvent>& out);

    Vector2Int DrawableSize() const;
    float PixelScaleX() const;
    float PixelScaleY() const;

    SdlWindow* _window = nullptr;
    Vector2Int _headlessSize;
    bool _paused = false;
};

}  // namespace Korvel::Engine
