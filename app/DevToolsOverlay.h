#pragma once

#include "core/development/ITextTarget.h"
#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

#include <cstddef>
#include <string>

namespace Korvel::Engine {
class Text;
}

namespace Korvel::App {

// The development tools' read-outs over every scene: the frame rate in the top corner and the on-screen
// log along the bottom, on a canvas of their own that survives scene loads. The log shows its newest
// lines only, so that a long run neither fills the screen nor grows the text without end.
class DevToolsOverlay : public Engine::Component, public Core::ITextTarget {
public:
    static constexpr const char* OBJECT_NAME = "Dev Tools";
    static constexpr std::size_t LOG_LINES = 7;

    // Makes the overlay once per run; later calls find it.
    static DevToolsOverlay& Create();

    std::string Text() const override { return _shown; }
    void SetText(std::string text) override;

protected:
    // Builds the canvas, both labels, the frame-rate viewer and the on-screen log.
    void Awake() override;

private:
    Engine::Text* _log = nullptr;
    std::string _shown;
    Engine::Connection _fps;
};

}  // namespace Korvel::App
