/*
 * Builds a pill button that cycles through the icon collections large enough for the level list
 * and shows the current choice as an emoji. Build works out the required icon count once, and
 * TileSetPreference uses it with the enabled collections to filter, find and advance the choice.
 * Each press stores the next choice before the pill's text is updated.
 */
#include "app/TileSetControl.h"

#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/generators/TileSetPreference.h"
#include "game/installers/GameSceneBuilder.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/settings/LevelList.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/EmojiPill.h"
#include "ui/widgets/ScreenStyle.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::App {

namespace {

using Game::Generators::TileSetPreference;
using UI::Widgets::ScreenStyle;

constexpr Engine::Vector2 SIZE{480, 100};
constexpr ScreenStyle::ButtonColours CHIP{ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, ScreenStyle::TEXT};

// The most icons a designed level deals: a chosen set must serve every level.
std::int32_t IconsEveryLevelNeeds() {
    // Levels needing 12, 18 and 15 different icons give 18. Null entries are skipped, and a list
    // that does not load leaves 0.
    std::int32_t most = 0;
    if (const auto levels =
            Engine::Resources::Load<Game::Settings::LevelList>(Game::Settings::LevelList::ASSET_NAME))
        for (const auto& level : levels->Levels())
            if (level)
                most = std::max(most, level->UniqueImages());
    return most;
}

std::string EmojiOf(const std::shared_ptr<const Game::Settings::IIconsCollection>& collection) {
    // No collection means random; a collection without icons shows the same emoji, since it has no
    // first icon to show.
    return collection && !collection->Icons().empty() ? collection->Icons().front()
                                                      : std::string(TileSetControl::RANDOM_EMOJI);
}

}  // namespace

UI::Widgets::Button* TileSetControl::Build(SceneContext& context, Engine::RectTransform& canvas, float y) {
    const auto settings = Game::Installers::GameSceneBuilder::LoadIconSettings();
    if (!settings)
        return nullptr;
    const TileSetPreference::Collections enabled = settings->IconsCollections();
    const std::int32_t needed = IconsEveryLevelNeeds();
    // Random and at least two sets: otherwise there is nothing to choose.
    if (TileSetPreference::Choices(enabled, needed).size() < 3)
        return nullptr;
    UI::Widgets::EmojiPill::Parts pill =
        UI::Widgets::EmojiPill::Build(canvas, "TileSet", "tile_set", CHIP, {0.5f, 0.5f}, {0, y}, SIZE,
                                      EmojiOf(TileSetPreference::Find(enabled, needed)));
    auto& button = pill.element.GameObject().AddComponent<UI::Widgets::Button>();
    Engine::Text* emoji = &pill.emoji;
    // The handler keeps its own copies of the collections and the count, because Build's locals
    // are gone by the first press. The emoji is a plain pointer, so the text must still exist
    // whenever the handler runs.
    SceneKit::Connect(context, button.AfterAnimationClick, [enabled, needed, emoji] {
        const auto next = TileSetPreference::Next(enabled, needed);
        // Random has no collection to name, so it is stored as an empty name.
        TileSetPreference::Store(next ? next->Name() : std::string());
        emoji->SetText(EmojiOf(next));
    });
    return &button;
}

}  // namespace Korvel::App
