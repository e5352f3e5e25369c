/*
 * Builds the play screen's display in code, in its portrait form, and returns plain pointers to
 * the parts the scene binds. Chip, Control and ChargedControl make the repeated pieces under one
 * Hud root, which also carries the keeper of the counters' event connections. A charge counter
 * drives both its badge number and its emoji's opacity through one listener. HudLayout is attached
 * at the very end, because it records the placements it finds as the portrait layout; the chips
 * and controls must be built and positioned before that.
 */
#include "ui/widgets/HudView.h"

#include "engine/locale/Localization.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/BottomPanelOffset.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/CounterPrefs.h"
#include "ui/widgets/DrawAttention.h"
#include "ui/widgets/FitWidth.h"
#include "ui/widgets/FloatToTimeString.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/HudLayout.h"
#include "ui/widgets/IntToString.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/TopOffset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::UI::Widgets {

namespace {

using Engine::Vector2;

constexpr Vector2 CHIP_SIZE{310, 110};
// Four controls side by side fit the narrowest phone canvas (about 880 units wide).
constexpr float CONTROL_SIZE = 180;
constexpr float BADGE_SIZE = 72;
// Between centres: 32 units stay free between neighbours, and the row of four is 3 * 212 + 180 =
// 816 wide.
constexpr float CONTROL_SPACING = 212;
// Between the chips when they stand in a column.
constexpr float CHIP_GAP = 40;
// Three chips side by side with their gaps; wider windows keep the reference canvas's bar.
constexpr float TOP_BAR_MIN_WIDTH = 3 * CHIP_SIZE.x + 2 * 40 + 2 * 24;
constexpr float TOP_BAR_MAX_WIDTH = 1080;
// A phone's banner is 50 dp high: 150 units of the 1920-unit reference height. The controls stand above it.
constexpr float BANNER_HEIGHT = 150;
// How much of an empty control's emoji shows.
constexpr float EMPTY_ALPHA = 0.35f;

// Falls back to the term itself when there is no graphics or no term table.
std::string Term(std::string_view term) {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    return graphics && graphics->Terms() ? graphics->Terms()->Get(term) : std::string(term);
}

// A white chip with an emoji and a value label, which the returned element carries.
Engine::RectTransform& Chip(Engine::Transform& bar, std::string name, Vector2 anchor, Vector2 position,
                            std::string_view emoji) {
    Engine::RectTransform& chip = ScreenKit::At(bar, name, anchor, position, CHIP_SIZE);
    ScreenKit::Card(chip, ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, CHIP_SIZE.y / 2, 0.25f)
        .SetRaycastTarget(false);
    // The label keeps 310 - 30 - 26 = 254 units of the chip's width without an emoji and 184 with
    // one.
    float textLeft = 30;
    if (!emoji.empty()) {
        ScreenKit::Emoji(chip, name + "Emoji", emoji, {0, 0.5f}, {62, 0}, 58);
        textLeft = 100;
    }
    Engine::RectTransform& value = ScreenKit::Stretch(chip, name + "Value");
    value.SetOffsetMin({textLeft, 10});
    value.SetOffsetMax({-26, -10});
    ScreenKit::Label(value, "", 50, ScreenStyle::TEXT, true).SetWrap(false);
    // The chip is this element's parent, which Create relies on to hand the chips to HudLayout.
    return value;
}

// Control returns both parts because ChargedControl fades the emoji; the pause and menu controls
// need the button alone.
struct RoundControl {
    Button* button = nullptr;
    Engine::Text* emoji = nullptr;
};

// A round control with its emoji.
RoundControl Control(Engine::Transform& panel, std::string name, float x, std::string_view emoji,
                     Engine::Color face) {
    Engine::RectTransform& element =
        ScreenKit::At(panel, name, {0.5f, 0.5f}, {x, 0}, {CONTROL_SIZE, CONTROL_SIZE});
    ScreenKit::Card(element, ScreenStyle::CARD_TOP, face, CONTROL_SIZE / 2, 0.35f);
    Engine::Text& icon =
        ScreenKit::Emoji(element, name + "Emoji", emoji, {0.5f, 0.5f}, {}, CONTROL_SIZE * 0.48f);
    return {&element.GameObject().AddComponent<Button>(), &icon};
}

// A control with a badge for its charges; the emoji fades while none are left.
Button& ChargedControl(Engine::Transform& panel, std::string name, float x, std::string_view emoji,
                       CounterPrefs*& counter, const char* chargesKey, ConnectionKeeper& wiring) {
    const RoundControl control = Control(panel, name, x, emoji, ScreenStyle::WELL);
    auto& element = static_cast<Engine::RectTransform&>(control.button->Transform());
    Engine::Text& icon = *control.emoji;
    Engine::RectTransform& badge =
        ScreenKit::At(element, name + "Badge", {1, 1}, {-18, -18}, {BADGE_SIZE, BADGE_SIZE});
    ScreenKit::Card(badge, ScreenStyle::VIDEO.top, ScreenStyle::VIDEO.bottom, BADGE_SIZE / 2, 0.2f)
        .SetRaycastTarget(false);
    // A child drawn over the badge's card: an element draws before its children.
    Engine::RectTransform& number = ScreenKit::Stretch(badge, name + "Count");
    Engine::Text& count = ScreenKit::Label(number, "", 40, ScreenStyle::TEXT_ON_COLOUR, true);
    count.SetWrap(false);
    IntToString& shown = number.GameObject().AddComponent<IntToString>(0, "{0}", &count);
    // Fills the caller's pointer, so the view gets the counter while the function returns the
    // button.
    counter = &element.GameObject().AddComponent<CounterPrefs>(chargesKey);
    // Captures references to the badge number and the emoji, both below the Hud root that also
    // carries the keeper of the connection.
    const auto show = [&shown, &icon](std::int32_t value) {
        shown.SetValue(value);
        icon.SetColor({1, 1, 1, value > 0 ? 1 : EMPTY_ALPHA});
    };
    // Shown once by hand, since the listener is connected only afterwards and the stored count has
    // to appear from the start.
    show(counter->Count());
    wiring.Keep(counter->UpdateEvent.AddListener(show));
    return *control.button;
}

}  // namespace

HudView HudView::Create(Engine::Transform& canvas) {
    HudView view;
    Engine::RectTransform& root = ScreenKit::Stretch(canvas, "Hud");
    ConnectionKeeper& wiring = root.GameObject().AddComponent<ConnectionKeeper>();

    view.topBar = &ScreenKit::Element(root, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 150});
    auto& topOffset = view.topBar->GameObject().AddComponent<TopOffset>(*view.topBar);
    auto& fitWidth =
        view.topBar->GameObject().AddComponent<FitWidth>(*view.topBar, TOP_BAR_MIN_WIDTH, TOP_BAR_MAX_WIDTH);
    Engine::RectTransform& level = Chip(*view.topBar, "Level", {0, 0.5f}, {40 + CHIP_SIZE.x / 2, 0}, "");
    // The SetValue(0) below therefore reads as level 1. GetComponent finds the Text on the very
    // element Chip returned.
    view.level = &level.GameObject().AddComponent<IntToString>(
        1, Term("level") + " {0}", level.GameObject().GetComponent<Engine::Text>());
    Engine::RectTransform& timer = Chip(*view.topBar, "Timer", {0.5f, 0.5f}, {}, "⏱️");
    view.timer = &timer.GameObject().AddComponent<FloatToTimeString>(
        "{1:00}:{2:00}", timer.GameObject().GetComponent<Engine::Text>());
    Engine::RectTransform& score = Chip(*view.topBar, "Score", {1, 0.5f}, {-40 - CHIP_SIZE.x / 2, 0}, "⭐");
    view.score = &score.GameObject().AddComponent<IntToString>(
        0, "{0}", score.GameObject().GetComponent<Engine::Text>());
    view.level->SetValue(0);
    view.timer->SetValue(0);
    view.score->SetValue(0);

    // 856 x 220 units: the row of four controls with 20 to spare on each side.
    Engine::RectTransform& bottom = ScreenKit::At(
        root, "BottomPanel", {0.5f, 0}, {0, 0}, {3 * CONTROL_SPACING + CONTROL_SIZE + 40, CONTROL_SIZE + 40});
    // With the pivot on the lower edge, the panel's y is the height of that edge above the root's
    // bottom.
    bottom.SetPivot({0.5f, 0});
    // The two heights differ by the banner's 150 units; the panel starts out at the one without a
    // banner.
    view.bottomPanel = &bottom.GameObject().AddComponent<BottomPanelOffset>(
        bottom, BottomPanelOffset::DEFAULT_Y_WITHOUT_BANNER + BANNER_HEIGHT,
        BottomPanelOffset::DEFAULT_Y_WITHOUT_BANNER);
    view.bottomPanel->SetOffsetNoAds();
    // The row is centred on the panel, with controls at -318, -106, 106 and 318.
    view.pause = Control(bottom, "Pause", -1.5f * CONTROL_SPACING, "⏸️", ScreenStyle::CARD_BOTTOM).button;
    view.menu = Control(bottom, "Menu", -0.5f * CONTROL_SPACING, "🏠", ScreenStyle::CARD_BOTTOM).button;
    view.hint =
        &ChargedControl(bottom, "Hint", 0.5f * CONTROL_SPACING, "💡", view.hints, HINT_CHARGES_KEY, wiring);
    view.hintAttention = &view.hint->GameObject().AddComponent<DrawAttention>();
    view.shuffle = &ChargedControl(bottom, "Shuffle", 1.5f * CONTROL_SPACING, "🔀", view.shuffles,
                                   SHUFFLE_CHARGES_KEY, wiring);
    view.focusRing = &FocusRing::Make(root);

    // The value component sits on the label, but the layout has to move the whole chip around it.
    const auto chipOf = [](const IntToString* value) {
        return static_cast<Engine::RectTransform*>(value->Transform().Parent());
    };
    const auto elementOf = [](const Button* control) {
        return &static_cast<Engine::RectTransform&>(control->Transform());
    };
    // A pitch of 110 + 40 = 150 and a column of 310 x 410 units.
    HudLayout::Column chips{
        view.topBar,
        {chipOf(view.level), static_cast<Engine::RectTransform*>(view.timer->Transform().Parent()),
         chipOf(view.score)},
        CHIP_SIZE.y + CHIP_GAP,
        {CHIP_SIZE.x, 3 * CHIP_SIZE.y + 2 * CHIP_GAP}};
    // The portrait panel's 856 x 220 turned upright, with the same spacing of 212.
    HudLayout::Column controls{
        &bottom,
        {elementOf(view.pause), elementOf(view.menu), elementOf(view.hint), elementOf(view.shuffle)},
        CONTROL_SPACING,
        {CONTROL_SIZE + 40, 3 * CONTROL_SPACING + CONTROL_SIZE + 40}};
    // Without a Canvas on the given object the layout pointer stays null and the display keeps its
    // portrait form. The listed components are the ones HudLayout disables in landscape.
    if (auto* layer = canvas.GameObject().GetComponent<Engine::Canvas>())
        view.layout = &root.GameObject().AddComponent<HudLayout>(
            *layer, chips, controls, *view.bottomPanel,
            std::vector<Engine::Component*>{&topOffset, &fitWidth, view.bottomPanel});
    return view;
}

}  // namespace Korvel::UI::Widgets
