/*
 * Builds three popups on one card layout. MakeCard lays out the panel and its controls, the create
 * function adds its component to the popup's root, and WireVideo attaches it and ties its
 * Unavailable event to the note. The two controls are connected last, as their listeners need the
 * popup pointer. The card is a local bundle of pointers, so the listeners capture the popup or
 * note pointer itself, and the connections are handed to the view's keeper.
 */
#include "ui/popups/ContinuePopupViews.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/BombExplodedPopup.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/popups/PopupNote.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/ScreenKit.h"

#include <string_view>

namespace Korvel::UI::Popup {

namespace {

using Widgets::Button;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

constexpr Engine::Vector2 PANEL_SIZE{ScreenStyle::PANEL_WIDTH, 900};
constexpr Engine::Vector2 WIDE_BUTTON{700, ScreenStyle::BUTTON_HEIGHT};

// The shared card of the three: accent, title, text, the watch control, the other control and the note
// that flashes when no video can be shown.
struct ContinueCard {
    PopupView view;
    Button* watch = nullptr;
    Button* other = nullptr;
    PopupNote* note = nullptr;
    Widgets::ConnectionKeeper* wiring = nullptr;
};

ContinueCard MakeCard(Engine::Transform& canvas, std::string name, std::string_view title,
                      std::string_view text, std::string_view emoji, std::string_view otherTerm,
                      std::string_view otherEmoji) {
    ContinueCard card;
    card.view = PopupView::Create(canvas, std::move(name), PANEL_SIZE, title, emoji);
    Engine::Transform& panel = *card.view.panel;
    // Anchored to the panel's top, hence the negative offset, while the note and both controls are
    // anchored to the bottom. With the height of 900 the text sits at 900 - 330 = 570 above the
    // bottom and the note at 410, so a change of PANEL_SIZE moves the two groups apart or
    // together.
    Engine::RectTransform& body = ScreenKit::At(panel, "Body", {0.5f, 1}, {0, -330}, {780, 240});
    ScreenKit::Label(body, text, ScreenStyle::BODY_SIZE, ScreenStyle::TEXT);
    Engine::RectTransform& note = ScreenKit::At(panel, "Note", {0.5f, 0}, {0, 410}, {780, 60});
    card.note = &note.GameObject().AddComponent<PopupNote>(
        ScreenKit::Label(note, "video_unavailable", ScreenStyle::SMALL_SIZE, ScreenStyle::TEXT_SOFT));
    card.watch = &ScreenKit::PillButton(panel, "Watch", "watch_video", ScreenStyle::VIDEO, {0.5f, 0},
                                        {0, 300}, WIDE_BUTTON, "🎬");
    card.other = &ScreenKit::PillButton(panel, "Other", otherTerm, ScreenStyle::SECONDARY, {0.5f, 0},
                                        {0, 130}, {520, 110}, otherEmoji);
    card.wiring = &card.view.Wiring();
    return card;
}

// Takes a popup type that PopupView::Attach accepts and that has an Unavailable event. The
// component must already be on the root.
template <class TPopup>
void WireVideo(ContinueCard& card, TPopup& popup) {
    card.view.Attach(popup);
    // Copied out of the card because the listener outlives it: the card is a local of the create
    // function.
    PopupNote* note = card.note;
    card.wiring->Keep(popup.Unavailable.AddListener([note] { note->Flash(); }));
}

}  // namespace

ContinuePopupViews::TimeIsOver ContinuePopupViews::CreateTimeIsOver(Engine::Transform& canvas) {
    ContinueCard card =
        MakeCard(canvas, "TimeIsOverPopup", "time_is_over", "time_is_over_text", "⏰", "restart", "🔄");
    // Filled by position in the header's member order. Both controls are of the same type, so
    // swapping them would still compile and hand the scene the wrong one.
    TimeIsOver result{&card.view.root->GameObject().AddComponent<TimeIsOverPopup>(), card.watch, card.other};
    WireVideo(card, *result.popup);
    TimeIsOverPopup* popup = result.popup;
    card.wiring->Keep(card.watch->AfterAnimationClick.AddListener([popup] { popup->AddTime(); }));
    card.wiring->Keep(card.other->AfterAnimationClick.AddListener([popup] { popup->Restart(); }));
    return result;
}

ContinuePopupViews::BombExploded ContinuePopupViews::CreateBombExploded(Engine::Transform& canvas) {
    ContinueCard card =
        MakeCard(canvas, "BombExplodedPopup", "bomb_exploded", "bomb_exploded_text", "💣", "restart", "🔄");
    BombExploded result{&card.view.root->GameObject().AddComponent<BombExplodedPopup>(), card.watch,
                        card.other};
    WireVideo(card, *result.popup);
    BombExplodedPopup* popup = result.popup;
    card.wiring->Keep(card.watch->AfterAnimationClick.AddListener([popup] { popup->WithoutBomb(); }));
    card.wiring->Keep(card.other->AfterAnimationClick.AddListener([popup] { popup->Restart(); }));
    return result;
}

ContinuePopupViews::GetExtra ContinuePopupViews::CreateGetExtra(Engine::Transform& canvas) {
    ContinueCard card =
        MakeCard(canvas, "GetExtraPopup", "get_extra", "get_extra_text", "🎁", "no_thanks", "");
    GetExtra result{&card.view.root->GameObject().AddComponent<GetExtraPopup>(), card.watch, card.other};
    WireVideo(card, *result.popup);
    GetExtraPopup* popup = result.popup;
    // The argument selects GetExtraPopup's own overload. The inherited ClosePopup without
    // arguments is visible too, through the using-declaration, and carries no answer.
    card.wiring->Keep(card.watch->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(true); }));
    card.wiring->Keep(card.other->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(false); }));
    return result;
}

}  // namespace Korvel::UI::Popup
