/*
 * Builds a popup page from a table of rows, one per total, and refreshes its numbers whenever the
 * popup raises Show. Create makes the card first, puts the popup component on its root and
 * attaches the clips, then lays out the rows and the close button. The Show listener reads the
 * totals once and writes them through the label pointers gathered while the rows were built.
 */
#include "ui/popups/StatisticsView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/management/PlayStatistics.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/ScreenKit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::UI::Popup {

namespace {

using Engine::Vector2;
using Game::Management::PlayStatistics;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

constexpr Vector2 PANEL_SIZE{ScreenStyle::PANEL_WIDTH, 1040};
// Rows are placed from the card's top edge, with negative values going down: the third row sits at
// -280 - 2 * 100 = -480.
constexpr float FIRST_ROW = -280;
constexpr float ROW = 100;

struct Row {
    const char* name;
    std::string_view term;
    std::string_view emoji;
    // A pointer to member names the total to read, so one loop can fill every label without a case
    // per row.
    std::int32_t PlayStatistics::*value;
};

// The order here is the order on the card, and labels are matched to rows by index.
constexpr Row ROWS[] = {
    {"LevelsWon", "stats_levels_won", "🏆", &PlayStatistics::levelsWon},
    {"Stars", "stats_stars", "⭐", &PlayStatistics::stars},
    {"GamesPlayed", "stats_games_played", "🎮", &PlayStatistics::gamesPlayed},
    {"HintsUsed", "stats_hints_used", "💡", &PlayStatistics::hintsUsed},
    {"ShufflesUsed", "stats_shuffles_used", "🔀", &PlayStatistics::shufflesUsed},
    {"BestCombo", "stats_best_combo", "🔥", &PlayStatistics::bestCombo},
};

// "🏆 Levels won ........ 12": the value label, right-aligned.
Engine::Text& StatisticRow(Engine::Transform& panel, const Row& row, float y) {
    const std::string name = row.name;
    Engine::RectTransform& element = ScreenKit::At(panel, name, {0.5f, 1}, {0, y}, {720, 80});
    ScreenKit::Emoji(element, name + "Emoji", row.emoji, {0, 0.5f}, {32, 0}, 52);
    // The term ends and the number begins at 0.75 of the row's width, 540 of its 720 units.
    Engine::RectTransform& label =
        ScreenKit::Element(element, name + "Label", {0, 0}, {0.75f, 1}, {0, 0.5f}, {80, 0}, {-80, 0});
    ScreenKit::Label(label, row.term, 42, ScreenStyle::TEXT_SOFT)
        .SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    Engine::RectTransform& value =
        ScreenKit::Element(element, name + "Value", {0.75f, 0}, {1, 1}, {1, 0.5f}, {}, {});
    // Starts empty because the number is written only when the popup raises Show.
    Engine::Text& text = ScreenKit::Label(value, "", 48, ScreenStyle::TEXT, true);
    text.SetAlignment(Engine::HorizontalAlignment::Right, Engine::VerticalAlignment::Middle);
    return text;
}

}  // namespace

StatisticsView StatisticsView::Create(Engine::Transform& canvas) {
    PopupView view = PopupView::Create(canvas, "Statistics", PANEL_SIZE, "statistics", "📊");
    StatisticsView result;
    result.popup = &view.root->GameObject().AddComponent<BasePopup>();
    view.Attach(*result.popup);

    std::vector<Engine::Text*> values;
    for (std::size_t row = 0; row < std::size(ROWS); ++row)
        values.push_back(&StatisticRow(*view.panel, ROWS[row], FIRST_ROW - ROW * static_cast<float>(row)));
    result.close = &ScreenKit::PillButton(*view.panel, "Close", "close", ScreenStyle::PRIMARY, {0.5f, 0},
                                          {0, 130}, {500, ScreenStyle::BUTTON_HEIGHT});

    Widgets::ConnectionKeeper& wiring = view.Wiring();
    // The vector is captured by value, since the local one is gone by the time Show is raised.
    wiring.Keep(result.popup->Show.AddListener([values] {
        const PlayStatistics totals = PlayStatistics::Read();
        for (std::size_t row = 0; row < values.size(); ++row)
            values[row]->SetText(std::to_string(totals.*ROWS[row].value));
    }));
    // The listener captures this pointer and not `result`, a local that ends with Create.
    BasePopup* popup = result.popup;
    wiring.Keep(result.close->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Popup
