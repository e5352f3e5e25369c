#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Engine {
class RectTransform;
}

namespace Korvel::Core {

// Fits its UI rectangle, once when it is created, to the screen's safe area (clear of notches and rounded
// corners): the anchors become the safe area's corners as fractions of the screen and the offsets 0.
// It does not refit later (on a turn of the device, say).
class SafeAreaFitter : public Engine::Component {
protected:
    void Awake() override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Korvel::Core
