#include "ui/popups/ProgressBar.h"

#include "engine/log/Log.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::UI::Popup {

namespace {
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}
}  // namespace

ProgressBar::ProgressBar(Engine::Graphic* fillGraphic) : _fillGraphic(fillGraphic) {}

void ProgressBar::SetMinValue(float value) {
    _minValue = value;
    UpdateVisuals();
}

void ProgressBar::SetMaxValue(float value) {
    _maxValue = value;
    UpdateVisuals();
}

void ProgressBar::SetValue(float value) {
    // Clamped without std::clamp, which needs min <= max; bounds set the wrong way round keep the
    // value at the lower one, as clamping to min first and then to max would.
    _value = std::min(std::max(value, _minValue), _maxValue);
    UpdateVisuals();
}

float ProgressBar::NormalizedValue() const {
    if (Approximately(_minValue, _maxValue))
        return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void ProgressBar::SetNormalizedValue(float normalized) {
    float t = std::clamp(normalized, 0.0f, 1.0f);
    SetValue(_minValue + (_maxValue - _minValue) * t);
}

void ProgressBar::SetFill(float fill) {
    _fill = std::clamp(fill, 0.0f, 1.0f);
    UpdateVisuals();
}

void ProgressBar::UpdateVisuals() {
    Engine::Graphic* graphic = _fillGraphic.Get();
    if (!graphic)
        return;
    auto* image = dynamic_cast<Engine::UiImage*>(graphic);
    if (!image) {
        // Once, not in every frame's redraw.
        if (!_reportedNotImage)
            Engine::Log::Error("'_fillGraphic' is not Image!", &GameObject());
        _reportedNotImage = true;
        return;
    }
    if (image->Type() != Engine::ImageType::Filled)
        image->SetType(Engine::ImageType::Filled);
    image->SetFillAmount(NormalizedValue() * _fill);
}

}  // namespace Korvel::UI::Popup
