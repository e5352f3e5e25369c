#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"

namespace Korvel::Engine {
class IFillTarget;
}

namespace Korvel::UI::Widgets {

// Fills a picture from empty to full over a fixed time (a tile's countdown ring).
class FillingTile : public Engine::Component {
public:
    static constexpr float DEFAULT_DURATION = 10;

    // image: the fillable picture, which must outlive the component (or be on its object); null fills
    // nothing.
    explicit FillingTile(Engine::IFillTarget* image = nullptr, float duration = DEFAULT_DURATION,
                         Engine::Ease ease = Engine::Ease::Linear)
        : _image(image), _duration(duration), _ease(ease) {}

    void StartFilling();

private:
    Engine::IFillTarget* _image;
    float _duration;
    Engine::Ease _ease;
};

}  // namespace Korvel::UI::Widgets
