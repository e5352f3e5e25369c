/*
 * Builds the victory screen under a canvas in one call and wires it to a VictoryPopup on the
 * card's root. The popup raises update events, and the listeners set here write the praise, the
 * stars, the score rows and the visibility of the time bonus. Clicks on the doubled claim go to a
 * VideoOffer, and its reward, not the click, reaches the popup. The popup's Show event rearms that
 * button and replays the bar's fill. Connections are handed to the card's ConnectionKeeper, and
 * the result carries plain pointers to the parts the scene still has to connect.
 */
#include "ui/popups/VictoryPopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/management/LevelRecords.h"
#include "ui/popups/Congratulations.h"
#include "ui/popups/PopupNote.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/ProgressBar.h"
#include "ui/popups/Reward.h"
#include "ui/popups/VictoryPopup.h"
#include "ui/popups/VideoOffer.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/IntToString.h"
#include "ui/widgets/ScreenKit.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::UI::Popup {

namespace {

using Engine::Vector2;
using Game::Settings::RewardType;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

// Anchors with y = 1 measure down from the panel's top, those with y = 0 up from its bottom, so
// changing the height moves the two groups apart or together. At 1480 the counts sit 970 down and
// the note 1480 - 405 = 1075 down, which leaves 105 between their positions.
constexpr Vector2 PANEL_SIZE{ScreenStyle::PANEL_WIDTH, 1480};
// The rows under the stars sit this much lower than they would without them.
constexpr float STARS_ROW = 100;
constexpr float STAR_SIZE = 96;
constexpr float UNLIT_STAR_ALPHA = 0.22f;
constexpr Vector2 BAR_SIZE{700, 40};
constexpr float MARKER_SIZE = 110;
constexpr float BAR_FILL_SECONDS = 0.8f;
// With STARS_ROW at 100 this gives -460 when timed and -510 when not; the latter falls between the
// score row and the place of the hidden bonus row at -540.
constexpr float SCORE_Y = -360 - STARS_ROW;
constexpr float UNTIMED_SCORE_Y = -410 - STARS_ROW;
// How much of the doubled-claim control shows once it is spent.
constexpr float SPENT_ALPHA = 0.4f;

// "Score ........ 120": the term on the left, the value on the right, shown by an IntToString.
Widgets::IntToString& ScoreRow(Engine::Transform& panel, std::string name, std::string_view term, float y,
                               bool strong) {
    Engine::RectTransform& row = ScreenKit::At(panel, name, {0.5f, 1}, {0, y}, {700, 70});
    // The term takes the left 60% of the 700-wide row (420) and the value the remaining 280, so a
    // long term and a large number do not share space.
    Engine::RectTransform& label =
        ScreenKit::Element(row, name + "Label", {0, 0}, {0.6f, 1}, {0, 0.5f}, {}, {});
    ScreenKit::Label(label, term, strong ? 48 : 42, strong ? ScreenStyle::TEXT : ScreenStyle::TEXT_SOFT,
                     strong)
        .SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    Engine::RectTransform& value =
        ScreenKit::Element(row, name + "Value", {0.6f, 0}, {1, 1}, {1, 0.5f}, {}, {});
    Engine::Text& text = ScreenKit::Label(value, "", strong ? 56 : 44, ScreenStyle::TEXT, true);
    text.SetAlignment(Engine::HorizontalAlignment::Right, Engine::VerticalAlignment::Middle);
    // Matches the starting value of 0 given to the IntToString below, so text and component agree
    // from the start.
    text.SetText("0");
    return value.GameObject().AddComponent<Widgets::IntToString>(0, "{0}", &text);
}

// A reward marker: a disc with the reward's emoji, and optionally a count beside it.
Reward& Marker(Engine::Transform& parent, std::string name, Vector2 anchor, Vector2 position, bool counted,
               std::string_view emoji = {}) {
    // A counted marker is twice as wide, 220 instead of 110: the disc fills the left half and the
    // count starts 8 past the middle, just beside the disc's edge.
    Engine::RectTransform& element =
        ScreenKit::At(parent, name, anchor, position, {counted ? MARKER_SIZE * 2 : MARKER_SIZE, MARKER_SIZE});
    Engine::RectTransform& disc =
        ScreenKit::At(element, name + "Disc", {0, 0.5f}, {MARKER_SIZE / 2, 0}, {MARKER_SIZE, MARKER_SIZE});
    ScreenKit::Card(disc, ScreenStyle::CARD_TOP, ScreenStyle::WELL, MARKER_SIZE / 2, 0.25f);
    Engine::Text& icon = ScreenKit::Emoji(disc, name + "Icon", emoji, {0.5f, 0.5f}, {}, MARKER_SIZE * 0.55f);
    Engine::Text* count = nullptr;
    if (counted) {
        Engine::RectTransform& label =
            ScreenKit::Element(element, name + "Count", {0.5f, 0}, {1, 1}, {0, 0.5f}, {8, 0}, {0, 0});
        count = &ScreenKit::Label(label, "", 52, ScreenStyle::TEXT, true);
        count->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    }
    // The count pointer stays null for an uncounted marker, which is why SetCount is called only
    // when a label was made.
    Reward& marker = element.GameObject().AddComponent<Reward>(&icon, count);
    if (counted)
        marker.SetCount(0);
    // Markers start inactive, so a reward that was not earned leaves no disc behind unless
    // something activates it.
    element.GameObject().SetActive(false);
    return marker;
}

// Hands the praise texts and their format to the popup; when the asset does not load, the popup is
// left as it was.
void ApplyCongratulations(VictoryPopup& popup) {
    if (auto asset = Engine::Resources::Load<Congratulations>(Congratulations::RESOURCE_NAME))
        popup.SetCongratulatoryTexts(asset->texts, asset->format);
}

}  // namespace

// Adds the popup component first, because the later steps attach to it, listen to its events or
// hand it the bar and the markers. The listeners capture pointers to components and not the local
// view or result, since both of those end with this call.
VictoryPopupView VictoryPopupView::Create(Engine::Transform& canvas) {
    PopupView view = PopupView::Create(canvas, "VictoryPopup", PANEL_SIZE, "victory", "🏆");
    Engine::Transform& panel = *view.panel;
    VictoryPopupView result;
    result.popup = &view.root->GameObject().AddComponent<VictoryPopup>();
    VictoryPopup& popup = *result.popup;
    view.Attach(popup);
    ApplyCongratulations(popup);
    Widgets::ConnectionKeeper& wiring = view.Wiring();

    Engine::RectTransform& praise = ScreenKit::At(panel, "Congratulation", {0.5f, 1}, {0, -245}, {780, 90});
    Engine::Text* praiseText = &ScreenKit::Label(praise, "", 60, ScreenStyle::VIDEO.bottom, true);
    wiring.Keep(popup.UpdateCongratulatoryTextEvent.AddListener(
        [praiseText](const std::string& term) { praiseText->SetTermKey(term); }));

    // The stars the result earns: lit ones in full colour, the others faint.
    Engine::RectTransform& starsRow =
        ScreenKit::At(panel, "Stars", {0.5f, 1}, {0, -345}, {3 * STAR_SIZE, STAR_SIZE});
    // Star centres lie at 96 * (i + 0.5), so 48, 144 and 240 in a row 288 wide. The row's width is
    // written for three stars and has to change together with MAX_STARS to stay centred.
    std::vector<Engine::Text*> stars;
    for (int i = 0; i < Game::Management::LevelRecords::MAX_STARS; ++i)
        stars.push_back(&ScreenKit::Emoji(starsRow, "Star" + std::to_string(i), "⭐", {0, 0.5f},
                                          {STAR_SIZE * (static_cast<float>(i) + 0.5f), 0}, STAR_SIZE * 0.8f));
    // The list is captured by value because the local vector is gone once Create returns. Only
    // alpha changes, so the emoji keeps its colour: lit = 2 gives 1, 1 and 0.22. Zero leaves them
    // all faint, and a number above the star count lights them all without reading past the list.
    wiring.Keep(popup.UpdateStarsEvent.AddListener([stars](int lit) {
        for (std::size_t i = 0; i < stars.size(); ++i) {
            Engine::Color color = stars[i]->GetColor();
            color.a = static_cast<int>(i) < lit ? 1.0f : UNLIT_STAR_ALPHA;
            stars[i]->SetColor(color);
        }
    }));

    Widgets::IntToString* score = &ScoreRow(panel, "Score", "score", SCORE_Y, false);
    Widgets::IntToString* bonus = &ScoreRow(panel, "TimeBonus", "time_bonus", -440 - STARS_ROW, false);
    Widgets::IntToString* total = &ScoreRow(panel, "Total", "result", -530 - STARS_ROW, true);
    // A level without a time limit has no time bonus: its row goes, and the score stands midway.
    Engine::ObjectRef<Engine::GameObject> scoreRow(&score->Transform().Parent()->GameObject());
    // The IntToString sits on the value element, whose parent is the whole row; hiding that parent
    // takes the term and the number away together.
    Engine::ObjectRef<Engine::GameObject> bonusRow(&bonus->Transform().Parent()->GameObject());
    // Both directions are handled, so a timed level after an untimed one gets its bonus row back
    // and its score returns to -460.
    wiring.Keep(popup.UpdateTimedEvent.AddListener([scoreRow, bonusRow](bool timed) {
        if (bonusRow)
            bonusRow->SetActive(timed);
        if (scoreRow)
            static_cast<Engine::RectTransform&>(scoreRow->Transform())
                .SetAnchoredPosition({0, timed ? SCORE_Y : UNTIMED_SCORE_Y});
    }));
    wiring.Keep(popup.UpdateScoreEvent.AddListener([score](int value) { score->SetValue(value); }));
    wiring.Keep(popup.UpdateTimeLeftEvent.AddListener([bonus](int value) { bonus->SetValue(value); }));
    wiring.Keep(popup.UpdateResultEvent.AddListener([total](int value) { total->SetValue(value); }));

    Engine::RectTransform& rewards =
        ScreenKit::At(panel, "RewardsTitle", {0.5f, 1}, {0, -630 - STARS_ROW}, {700, 56});
    ScreenKit::Label(rewards, "rewards", ScreenStyle::SMALL_SIZE, ScreenStyle::TEXT_SOFT, true);

    Engine::RectTransform& bar =
        ScreenKit::At(panel, "ProgressBar", {0.5f, 1}, {0, -730 - STARS_ROW}, BAR_SIZE);
    ScreenKit::Bar(bar, ScreenStyle::WELL);
    Engine::RectTransform& fill = ScreenKit::Stretch(bar, "Fill");
    Engine::UiImage& fillImage = ScreenKit::Bar(fill, ScreenStyle::PROGRESS);
    ProgressBar& progress = bar.GameObject().AddComponent<ProgressBar>(&fillImage);
    progress.SetValue(0);
    popup.SetProgressBar(&progress);

    std::vector<Engine::ObjectRef<Reward>> slots;
    for (int i = 0; i < REWARD_SLOTS; ++i) {
        // Slot i marks the end of the (i + 1)th third of the bar, measured from the bar's centre:
        // 700 * (1/3 - 0.5) is about -117, then about 117, then 350 at the right end. The cast
        // keeps the division from truncating to whole numbers.
        float x = BAR_SIZE.x * (static_cast<float>(i + 1) / REWARD_SLOTS - 0.5f);
        slots.emplace_back(&Marker(bar, "Slot" + std::to_string(i), {0.5f, 0.5f}, {x, 0}, false));
    }
    // The slots are passed in order from left to right, so index 0 is the marker nearest the start
    // of the bar.
    popup.SetProgressBarRewards(std::move(slots));
    // These two markers show totals by reward type and are separate from the slots on the bar;
    // each is paired with the type it stands for.
    popup.SetRewardForTypes(
        {{&Marker(panel, "Hints", {0.5f, 1}, {-130, -870 - STARS_ROW}, true, "💡"), RewardType::Hint},
         {&Marker(panel, "Shuffles", {0.5f, 1}, {130, -870 - STARS_ROW}, true, "🔀"), RewardType::Shuffle}});

    Engine::RectTransform& note = ScreenKit::At(panel, "Note", {0.5f, 0}, {0, 405}, {780, 60});
    // Sits just above the doubled-claim button, whose position is 300 up from the bottom, so a
    // refused video is explained next to the control that asked for it.
    PopupNote* unavailable = &note.GameObject().AddComponent<PopupNote>(
        ScreenKit::Label(note, "video_unavailable", ScreenStyle::SMALL_SIZE, ScreenStyle::TEXT_SOFT));
    result.claimX2 = &ScreenKit::PillButton(panel, "ClaimX2", "claim_x2", ScreenStyle::VIDEO, {0.5f, 0},
                                            {0, 300}, {700, ScreenStyle::BUTTON_HEIGHT}, "🎬");
    result.next = &ScreenKit::PillButton(panel, "Next", "next", ScreenStyle::PRIMARY, {0.5f, 0}, {0, 130},
                                         {700, ScreenStyle::BUTTON_HEIGHT}, "▶️");
    result.offer = &result.claimX2->GameObject().AddComponent<VideoOffer>();

    VideoOffer* offer = result.offer;
    Widgets::Button* claimX2 = result.claimX2;
    VictoryPopup* victory = result.popup;
    // The click only asks for a video. Nothing is granted here; the claim waits for Rewarded, and
    // Unavailable flashes the note and leaves the button usable.
    wiring.Keep(claimX2->AfterAnimationClick.AddListener([offer] { offer->Show(); }));
    wiring.Keep(offer->Unavailable.AddListener([unavailable] { unavailable->Flash(); }));
    // One doubled claim per victory; the spent control fades, so the claim is seen to be done.
    auto& claimed = claimX2->GameObject().AddComponent<Engine::CanvasGroup>();
    // The claimed reference is captured by reference, which binds to the component on the button
    // and not to this function's stack, so it holds as long as that component lives. The button is
    // locked before the claim runs, so whatever the claim triggers already finds it spent.
    wiring.Keep(offer->Rewarded.AddListener([victory, claimX2, &claimed] {
        claimX2->SetInteractable(false);
        claimed.SetAlpha(SPENT_ALPHA);
        victory->OnClaimX2Rewards();
    }));
    // Undoes the spent state, since the same popup object can be shown for a later victory.
    wiring.Keep(popup.Show.AddListener([claimX2, &claimed] {
        claimX2->SetInteractable(true);
        claimed.SetAlpha(1);
    }));
    // The bar fills up once the card is in, with its sound when a reward was earned.
    Engine::ObjectRef<ProgressBar> filling(&progress);
    // Empties the bar at once so the last fill is not seen while the card comes in, then waits,
    // plays the sound and eases the fill from 0 to 1 in 0.8 seconds. OutCubic starts fast: after
    // 0.4 seconds the fill is already 1 - 0.5^3 = 0.875. The reference is checked on every step,
    // and a lost bar reads as 1, the end value.
    wiring.Keep(popup.Show.AddListener([filling, victory] {
        if (!filling)
            return;
        filling->SetFill(0);
        Engine::Sequence::Create()
            .AppendInterval(PopupView::SHOW_DURATION)
            .AppendCallback([victory] { victory->ProgressBarSound(); })
            .Append(Engine::Tweens::Float([filling] { return filling ? filling->Fill() : 1.0f; },
                                          [filling](float fill) {
                                              if (filling)
                                                  filling->SetFill(fill);
                                          },
                                          1, BAR_FILL_SECONDS)
                        .SetEase(Engine::Ease::OutCubic))
            .SetLink(filling->GameObject())
            .SetUpdate(true);
    }));
    return result;
}

}  // namespace Korvel::UI::Popup
