/*
 * Lays out the pause panel in five rows: three wide controls, then two rows of paired half-width
 * ones. The sound and music switches are given their volume controllers here, and resume is
 * connected to the popup's ClosePopup. Restart, home, language and tile set get no listener here
 * and are returned for the caller to bind.
 */
#include "ui/popups/PausePopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/EmojiPill.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SoundSwitch.h"

namespace Korvel::UI::Popup {

namespace {

using Engine::Vector2;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

constexpr Vector2 PANEL_SIZE{ScreenStyle::PANEL_WIDTH, 1120};
constexpr float WIDE = 700;
constexpr float HALF = 340;
// 350 - 170 = 180, so a half control spans 10 to 350 on its side: the outer edges line up with the
// wide controls and a gap of 20 stays in the middle.
constexpr float HALF_X = WIDE / 2 - HALF / 2;
constexpr float ROW = 160;
constexpr float FIRST_ROW = -300;

// Rows count down from the panel's top: row 0 is at -300 and row 4 at -940, which leaves 180 of
// the 1120 panel below it. A sixth row needs a taller panel.
float RowY(int row) {
    return FIRST_ROW - ROW * static_cast<float>(row);
}

}  // namespace

PausePopupView PausePopupView::Create(Engine::Transform& canvas, Core::AudioMixerVolumeController& effects,
                                      Core::AudioMixerVolumeController& music) {
    PopupView view = PopupView::Create(canvas, "PausePopup", PANEL_SIZE, "paused", "⏸️");
    Engine::Transform& panel = *view.panel;
    PausePopupView result;
    result.popup = &view.root->GameObject().AddComponent<PausePopup>();
    view.Attach(*result.popup);

    const Vector2 wide{WIDE, ScreenStyle::BUTTON_HEIGHT};
    const Vector2 half{HALF, ScreenStyle::BUTTON_HEIGHT};
    result.resume = &ScreenKit::PillButton(panel, "Resume", "resume", ScreenStyle::PRIMARY, {0.5f, 1},
                                           {0, RowY(0)}, wide, "▶️");
    result.restart = &ScreenKit::PillButton(panel, "Restart", "restart", ScreenStyle::SECONDARY, {0.5f, 1},
                                            {0, RowY(1)}, wide, "🔄");
    result.home = &ScreenKit::PillButton(panel, "Home", "home", ScreenStyle::SECONDARY, {0.5f, 1},
                                         {0, RowY(2)}, wide, "🏠");
    result.sound = &Widgets::SoundSwitch::Build(panel, "Sound", Widgets::SoundSwitch::EFFECTS, effects,
                                                ScreenStyle::SECONDARY, {0.5f, 1}, {-HALF_X, RowY(3)}, half);
    result.music = &Widgets::SoundSwitch::Build(panel, "Music", Widgets::SoundSwitch::MUSIC, music,
                                                ScreenStyle::SECONDARY, {0.5f, 1}, {HALF_X, RowY(3)}, half);
    // Built from its parts instead of PillButton, because the label is handed out as
    // languageLabel; the Button that makes it pressable is therefore added separately.
    Widgets::EmojiPill::Parts language = Widgets::EmojiPill::Build(
        panel, "Language", {}, ScreenStyle::SECONDARY, {0.5f, 1}, {-HALF_X, RowY(4)}, half, "🌐");
    result.language = &language.element.GameObject().AddComponent<Widgets::Button>();
    result.languageLabel = &language.label;
    result.tileSet = &ScreenKit::PillButton(panel, "TileSet", "tile_set", ScreenStyle::SECONDARY, {0.5f, 1},
                                            {HALF_X, RowY(4)}, half, "🎴");

    PausePopup* popup = result.popup;
    // Goes through ClosePopup so that the game is resumed as the panel closes; merely hiding the
    // panel would leave it paused. The listener captures the popup pointer, as the result is a
    // local.
    view.Wiring().Keep(result.resume->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Popup
