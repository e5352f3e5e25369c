#pragma once

#include "engine/math/Rect.h"

#include <optional>
#include <string_view>

namespace Korvel::Engine {

// Distances from the screen's edges that UI must keep clear (a notch, rounded corners, a gesture bar).
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;

    // "left,top,right,bottom" in pixels, as a desktop flag gives a simulated notch; none when malformed.
    static std::optional<SafeAreaInsets> Parse(std::string_view text);
};

// Facts about the screen the UI lays itself out on: size in pixels, dots per inch (0 when the
// platform does not tell) and the safe area. The window keeps size and dpi current; the insets come
// from the device, or are simulated on the desktop and in tests.
class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    float Dpi() const { return _dpi; }
    void SetSize(int width, int height);
    void SetDpi(float dpi) { _dpi = dpi; }

    const SafeAreaInsets& Insets() const { return _insets; }
    void SetSafeAreaInsets(const SafeAreaInsets& insets) { _insets = insets; }
    // The part of the screen clear of the insets, in pixels with y down; never negative in size.
    Rect SafeArea() const;

private:
    int _width = 0;
    int _height = 0;
    float _dpi = 0;
    SafeAreaInsets _insets;
};

}  // namespace Korvel::Engine
