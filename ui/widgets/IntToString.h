#pragma once

#include "ui/widgets/BaseToString.h"

#include <cstdint>

namespace Korvel::UI::Widgets {

// Shows an integer moved by _offset: 1 shows a zero-based level index as a level number.
class IntToString : public BaseToString<std::int32_t> {
public:
    explicit IntToString(std::int32_t offset = 0, std::string format = DEFAULT_FORMAT,
                         Engine::Text* text = nullptr)
        : BaseToString(std::move(format), text), _offset(offset) {}

    void SetValue(std::int32_t value) override { BaseToString::SetValue(value + _offset); }

private:
    std::int32_t _offset;
};

}  // namespace Korvel::UI::Widgets
