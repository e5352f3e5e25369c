#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <cstdint>

namespace Korvel::Engine {
class Graphic;
}

namespace Korvel::UI::Popup {

// A bar between MinValue and MaxValue drawn by a filled image: the image's fill amount is the value's
// place between the bounds times Fill. The victory popup sets its maximum to the rewards on offer and
// its value to the rewards earned.
class ProgressBar : public Engine::Component {
public:
    // fillGraphic must be a UiImage; anything else is reported when the bar draws.
    explicit ProgressBar(Engine::Graphic* fillGraphic = nullptr);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    float Value() const { return _value; }
    // Clamped to [MinValue, MaxValue]; the bounds themselves never move the value.
    void SetValue(float value);
    // The same as whole numbers, truncated towards zero.
    std::int32_t IntMinValue() const { return static_cast<std::int32_t>(_minValue); }
    void SetIntMinValue(std::int32_t value) { SetMinValue(static_cast<float>(value)); }
    std::int32_t IntMaxValue() const { return static_cast<std::int32_t>(_maxValue); }
    void SetIntMaxValue(std::int32_t value) { SetMaxValue(static_cast<float>(value)); }
    std::int32_t IntValue() const { return static_cast<std::int32_t>(_value); }
    void SetIntValue(std::int32_t value) { SetValue(static_cast<float>(value)); }
    // 0 when the bounds are (about) equal, else the value's place between them in [0, 1].
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    float Fill() const { return _fill; }
    // Clamped to [0, 1].
    void SetFill(float fill);

    void UpdateVisuals();

protected:
    // Every frame, so a tween that drives Fill shows at once.
    void Update() override { UpdateVisuals(); }

private:
    Engine::ObjectRef<Engine::Graphic> _fillGraphic;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0.5f;
    float _fill = 1;
    bool _reportedNotImage = false;
};

}  // namespace Korvel::UI::Popup
