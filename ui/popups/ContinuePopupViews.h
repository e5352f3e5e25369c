#pragma once

namespace Korvel::Engine {
class Transform;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

class BombExplodedPopup;
class GetExtraPopup;
class TimeIsOverPopup;

// The screens of the three continue popups in the game's look, each wired to its popup component on
// the popup's root: the watch-video control shows the video, an unavailable video flashes a note, and
// the restart control marks the restart. The scene reloads the level from the restart control's
// AfterAnimationClick and binds the grants to the popups' GetExtra.
class ContinuePopupViews {
public:
    struct TimeIsOver {
        TimeIsOverPopup* popup = nullptr;
        Widgets::Button* watch = nullptr;
        Widgets::Button* restart = nullptr;
    };
    struct BombExploded {
        BombExplodedPopup* popup = nullptr;
        Widgets::Button* watch = nullptr;
        Widgets::Button* restart = nullptr;
    };
    struct GetExtra {
        GetExtraPopup* popup = nullptr;
        Widgets::Button* watch = nullptr;
        Widgets::Button* decline = nullptr;
    };

    // ⏰: more time for a video, or a restart.
    static TimeIsOver CreateTimeIsOver(Engine::Transform& canvas);
    // 💣: no more bombs for a video, or a restart.
    static BombExploded CreateBombExploded(Engine::Transform& canvas);
    // 🎁: an extra hint for a video, or no thanks.
    static GetExtra CreateGetExtra(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Popup
