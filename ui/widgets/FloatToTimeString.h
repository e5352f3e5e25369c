#pragma once

#include "ui/widgets/BaseToString.h"

#include <string>
#include <string_view>

namespace Korvel::UI::Widgets {

// Shows seconds as a clock: the format gets {0} hours, {1} minutes, {2} seconds and {3} milliseconds
// of the time span, e.g. "{1:00}:{2:00}" for the level countdown.
class FloatToTimeString : public BaseToString<float> {
public:
    using BaseToString::BaseToString;

    void SetValue(float seconds) override { Show(TimeText(_format, seconds)); }

    // The span is rounded to whole milliseconds; its parts keep the sign of a negative span, and a
    // value that is not a number shows as zero.
    static std::string TimeText(std::string_view format, float seconds);
};

}  // namespace Korvel::UI::Widgets
