/*
 * Reads insets from a "left,top,right,bottom" string and subtracts them from the screen's pixel
 * size to get the area UI may use. SafeArea works from the current size and insets on each call,
 * so the setters may run in any order.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Korvel::Engine {

std::optional<SafeAreaInsets> SafeAreaInsets::Parse(std::string_view text) {
    float values[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = i < 3 ? text.find(',', start) : text.size();
        // Too few commas fail here. A fifth value stays in the last part, so "1,2,3,4,5" fails
        // below because parsing "4,5" stops at the comma.
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        const auto [next, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        if (error != std::errc() || next != part.data() + part.size() || !std::isfinite(values[i]) ||
            values[i] < 0) {
            return std::nullopt;
        }
        start = end + 1;
    }
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

void Screen::SetSize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
}

Rect Screen::SafeArea() const {
    // Insets larger than the screen collapse the area instead of inverting it: width 100 with left
    // 30 and right 90 gives -20, raised to 0, at x = 30.
    const float left = std::min(_insets.left, float(_width)), top = std::min(_insets.top, float(_height));
    const float width = std::max(0.0f, _width - left - _insets.right);
    const float height = std::max(0.0f, _height - top - _insets.bottom);
    return {left, top, width, height};
}

}  // namespace Korvel::Engine
