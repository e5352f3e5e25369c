#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {
class RectTransform;
}

namespace Korvel::UI::Widgets {

// Lifts the bottom panel above the banner while one is shown; the screen calls the two setters from the
// banner's shown and hidden events. The heights count from the top of the screen's bottom inset (a
// gesture bar), which is followed every frame, so the panel stays clear of it when the screen changes.
class BottomPanelOffset : public Engine::Component {
public:
    static constexpr float DEFAULT_Y_WITH_BANNER = 66;
    static constexpr float DEFAULT_Y_WITHOUT_BANNER = 16;

    explicit BottomPanelOffset(Engine::RectTransform& transform,
                               float yPositionWithBanner = DEFAULT_Y_WITH_BANNER,
                               float yPositionWithoutBanner = DEFAULT_Y_WITHOUT_BANNER)
        : _transform(transform),
          _yPositionWithBanner(yPositionWithBanner),
          _yPositionWithoutBanner(yPositionWithoutBanner) {}

    void SetOffsetAds() { SetY(_yPositionWithBanner); }
    void SetOffsetNoAds() { SetY(_yPositionWithoutBanner); }
    // Places the panel again as last set, after another layout moved it.
    void Reapply() { SetY(_y); }

protected:
    void Update() override { Reapply(); }

private:
    void SetY(float y);

    Engine::ObjectRef<Engine::RectTransform> _transform;
    float _yPositionWithBanner;
    float _yPositionWithoutBanner;
    float _y = 0;
};

}  // namespace Korvel::UI::Widgets
