#pragma once

namespace Korvel::Engine {
class RectTransform;
class Transform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

class BottomPanelOffset;
class Button;
class CounterPrefs;
class DrawAttention;
class FloatToTimeString;
class HudLayout;
class IntToString;

// The play screen's heads-up display in the game's look: a top bar below the safe area with the level
// number, the countdown and the score, and a bottom panel over the banner's place with the pause and
// menu controls and the hint and shuffle controls, each with its charges (persisted under the level
// progression's reward keys) on a badge and its emoji faded while none are left; the hint control pulses when
// the player is idle.
//
// The scene binds the values: the level manager's LoadLevel to `level`, the timer's TimeUpdate to
// `timer`, the score's UpdateScore to `score`, the banner's events to `bottomPanel`, the controls to the
// pause screen, the menu, the pair finder's hint and the shuffler, spending a charge from `hints` or
// `shuffles`, and it injects `hintAttention`.
struct HudView {
    static constexpr const char* HINT_CHARGES_KEY = "Reward_Hint";
    static constexpr const char* SHUFFLE_CHARGES_KEY = "Reward_Shuffle";

    Engine::RectTransform* topBar = nullptr;
    BottomPanelOffset* bottomPanel = nullptr;
    IntToString* level = nullptr;
    FloatToTimeString* timer = nullptr;
    IntToString* score = nullptr;
    Button* pause = nullptr;
    Button* menu = nullptr;
    Button* hint = nullptr;
    CounterPrefs* hints = nullptr;
    DrawAttention* hintAttention = nullptr;
    Button* shuffle = nullptr;
    CounterPrefs* shuffles = nullptr;
    // The keyboard focus ring (FocusRing), hidden until a key moves the focus.
    Engine::RectTransform* focusRing = nullptr;
    // Portrait or landscape, after the window's shape.
    HudLayout* layout = nullptr;

    static HudView Create(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Widgets
