#pragma once

#include "engine/objects/Component.h"

namespace Korvel::App {

// The start scene's splash: without an ad manager nothing raises the initialisation event the tutorial
// check waits for, so after the splash this routes the player itself and the desktop game never stalls.
class StartRouter : public Engine::Component {
public:
    static constexpr float SPLASH_SECONDS = 1.0f;

protected:
    void Update() override;

private:
    float _elapsed = 0;
    bool _routed = false;
};

}  // namespace Korvel::App
