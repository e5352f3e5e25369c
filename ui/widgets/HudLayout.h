#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/Screen.h"
#include "engine/signals/Event.h"

#include <optional>
#include <vector>

namespace Korvel::Engine {
class Canvas;
class RectTransform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

class BottomPanelOffset;

// Lays the play screen's heads-up display out for the window's shape. A portrait window keeps the phone
// layout (a bar of chips at the top, the controls in a row above the banner). A window wider than tall
// turns it to the sides: the chips in a column on the left, the controls in a column on the right, so
// the board takes the whole height; the canvas then scales from a landscape reference, so the controls
// and their labels grow with the window's height instead of shrinking to a phone's. On either shape the
// canvas fits the whole reference layout into the window, so no control leaves the screen. The side
// columns keep clear of the screen's insets, centred on the safe area's height.
class HudLayout : public Engine::Component {
public:
    static constexpr Engine::Vector2 PORTRAIT_REFERENCE{1080, 1920};
    static constexpr Engine::Vector2 LANDSCAPE_REFERENCE{1920, 1080};

    struct Column {
        Engine::RectTransform* column = nullptr;
        // In reading order: left to right in portrait, top to bottom in landscape.
        std::vector<Engine::RectTransform*> items;
        float itemPitch = 0;  // the distance between two items' centres in landscape
        Engine::Vector2 landscapeSize;
    };

    // After each new layout, with whether it is the landscape one: for the overlays laid out alike.
    Engine::Event<bool> LaidOut;

    HudLayout(Engine::Canvas& canvas, Column chips, Column controls, BottomPanelOffset& bottomPanel,
              std::vector<Engine::Component*> portraitOnly);

    static bool IsLandscape(Engine::Vector2 screen) { return screen.x > screen.y; }
    bool Landscape() const { return _landscape.value_or(false); }
    // Lays out for the current screen when its shape or its insets changed since the last call.
    void Apply();
    // The screen's part the display leaves to the board, in fractions of the screen, y up; a shown
    // banner (in screen pixels, y up) is kept clear too. Nothing before the first layout.
    std::optional<Engine::Rect> FreeArea(std::optional<Engine::Rect> banner) const;
    // The element's rectangle in screen pixels, y up.
    static Engine::Rect PixelRect(const Engine::RectTransform& transform);

protected:
    // Every frame, so a resized window is laid out before it is drawn.
    void LateUpdate() override;

private:
    struct Placement {
        Engine::Vector2 anchorMin, anchorMax, pivot, position, size;
    };
    static Placement Of(const Engine::RectTransform& transform);
    static void Place(Engine::RectTransform& transform, const Placement& placement);
    void LayOut(bool landscape);

    Engine::ObjectRef<Engine::Canvas> _canvas;
    Column _chips;
    Column _controls;
    BottomPanelOffset& _bottomPanel;
    std::vector<Engine::Component*> _portraitOnly;
    // The phone layout as built, to come back to.
    std::vector<std::pair<Engine::RectTransform*, Placement>> _portrait;
    std::optional<bool> _landscape;
    Engine::SafeAreaInsets _insets;
};

}  // namespace Korvel::UI::Widgets
