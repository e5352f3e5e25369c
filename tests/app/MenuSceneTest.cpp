/*
 * Steps the menu scene frame by frame and drives it as a player would, with taps and keys pushed
 * into the input queue, then reads the result back from named objects, stored settings and the
 * mixer. The fixture opens the application and registers the scenes; a test stores the settings
 * and records it needs and only then calls OpenMenu, since the menu is built from them. Objects
 * are found by name, so the strings here must match the names the scenes give their controls.
 * Later tests cover the level map, statistics, languages, keyboard, idle motion and safe area.
 */
#include "app/LabelFitCheck.h"
#include "app/Scenes.h"
#include "app/TileSetControl.h"
#include "core/development/DevTools.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/ILinkLauncher.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/locale/Localization.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/features/FeatureTypes.h"
#include "game/generators/TileSetPreference.h"
#include "game/management/LevelProgression.h"
#include "game/management/LevelRecords.h"
#include "game/management/PlayStatistics.h"
#include "game/management/SavedLevel.h"
#include "game/management/SavedLevelStore.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/LevelMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::App {
namespace {

using Engine::StoredSettings;

// Also the height used to flip y for pointers and to measure the top inset, so the window and
// those sums must share it.
constexpr Engine::Vector2Int SCREEN{1080, 1920};

// The platform's edge for links: records what would have been started instead of starting a browser.
class RecordingLauncher final : public Engine::ILinkLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        // Keeps only the last argument, which the link tests compare with the page addresses.
        launched.push_back(arguments.back());
        return true;
    }
    std::vector<std::string> launched;
};

// The real application stepped headless, its stored settings in a fresh folder, with the menu and the
// transition scene the menu's controls lead to.
class MenuSceneTest : public ::testing::Test {
protected:
    // Only registers the scenes; none is loaded until OpenMenu, which leaves a test room to write
    // settings first. The insets are a parameter because they have to be in the options before the
    // application is created.
    explicit MenuSceneTest(Engine::SafeAreaInsets safeArea = {}) {
        // The level map counts the designed levels, whose assets carry features.
        Game::Features::FeatureTypes::Register();
        Engine::ApplicationOptions options;
        options.headless = true;
        options.windowSize = SCREEN;
        options.dataDir = _folder.Path().string();
        options.language = "en";
        options.safeArea = safeArea;
        _application = std::make_unique<Engine::Application>(options);
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(_application->Open()) << _application->Error();
        _application->AddScene(Scenes::MENU, [this](Engine::Scene& scene) {
            Scenes::BuildMenu(scene, *_application, &_launcher);
        });
        // An empty scene is enough for the menu's way into the game to have somewhere to land,
        // without building a level.
        _application->AddScene(Scenes::GAME, [](Engine::Scene&) {});
        _application->AddScene(Scenes::TRANSITION,
                               [](Engine::Scene& scene) { Scenes::BuildTransition(scene); });
    }

    // Call it after storing settings and choosing the language. The three frames build the menu
    // but leave its fade-in unfinished, which the fade test relies on.
    void OpenMenu() {
        _application->LoadFirstScene(Scenes::MENU);
        Step(3);
    }
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(_application->Step());
    }
    // Taps the middle of a control and lets its press animation and a scene change run out.
    void Tap(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        ASSERT_NE(nullptr, object) << name;
        // Corners 0 and 2 are opposite ones, so their average is the middle. The cast is
        // unchecked: the name must belong to a UI element. A control centred at y 300 from the
        // bottom is tapped at 1920 - 300 = 1620 from the top.
        const auto corners = static_cast<const Engine::RectTransform&>(object->Transform()).GetWorldCorners();
        // Canvas corners are screen pixels with y up; pointers have y down.
        const Engine::Vector2 pointer{(corners[0].x + corners[2].x) / 2,
                                      SCREEN.y - (corners[0].y + corners[2].y) / 2};
        // Press and release are both queued, in that order, before the next frame is stepped.
        for (Engine::InputEventType type :
             {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
            _application->Input().Push(
                Engine::InputEvent::Pointer(type, Engine::PointerButton::Left, pointer));
        Step(30);
    }
    // A key pressed and released, then the press animation of what it pressed.
    void Key(Engine::KeyCode key, bool shift = false) {
        _application->Input().Push(
            Engine::InputEvent::Key(Engine::InputEventType::KeyDown, key, false, shift));
        _application->Input().Push(Engine::InputEvent::Key(Engine::InputEventType::KeyUp, key, false, shift));
        Step(30);
    }
    // The control the keyboard's ring stands on, or "(none)".
    static std::string Ringed() {
        // The ring is a child of the control it marks, so its parent's name tells where the focus
        // is. A ring that is missing, inactive or without a parent counts as no focus.
        Engine::GameObject* ring = Engine::GameObject::Find("FocusRing");
        if (!ring || !ring->ActiveInHierarchy() || !ring->Transform().Parent())
            return "(none)";
        return ring->Transform().Parent()->GameObject().Name();
    }
    // Returns a description instead of failing when the object or its text is missing, so the
    // comparison in the test fails and prints which name was at fault.
    std::string Shown(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        if (!object)
            return "(no " + name + ")";
        Engine::Text* text = object->GetComponent<Engine::Text>();
        return text ? text->ShownText() : "(no text on " + name + ")";
    }
    Engine::Vector2 Centre(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        // A missing element yields the origin instead of a failure, so a comparison of two centres
        // needs both names to exist.
        if (!object)
            return {};
        const auto corners = static_cast<const Engine::RectTransform&>(object->Transform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // The lowest and the highest pixel row (y up) an element covers.
    static std::pair<float, float> Rows(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        if (!object)
            return {};
        const auto corners = static_cast<const Engine::RectTransform&>(object->Transform()).GetWorldCorners();
        // Corner 0 is at the bottom and corner 2 at the top, so the pair is ordered low to high.
        return {corners[0].y, corners[2].y};
    }
    float EffectsVolume() {
        // Starts at a value that neither the audible level (0) nor the muted one (-80) equals, so
        // a read that leaves it untouched cannot pass for either.
        float decibels = 1;
        EXPECT_TRUE(_application->Audio().Mixer().GetFloat("EffectsVolume", decibels));
        return decibels;
    }
    bool SoundSwitchIsOn() {
        Engine::GameObject* sound = Engine::GameObject::Find("Sound");
        // A missing switch reads as off, which is why the tests also look at the label, the mixer
        // or an earlier on state.
        return sound && sound->GetComponent<Engine::Toggle>()->IsOn();
    }

    // Members are destroyed in reverse order: the application goes first, while the folder with
    // its data and the launcher the menu was given still exist.
    Engine::TemporaryFolder _folder{"korvel-menu"};
    RecordingLauncher _launcher;
    std::unique_ptr<Engine::Application> _application;
};

TEST_F(MenuSceneTest, TheSoundSwitchMutesTheMixerAndTheChoiceOutlivesTheScene) {
    OpenMenu();
    EXPECT_TRUE(SoundSwitchIsOn());
    EXPECT_EQ("Sound on", Shown("SoundLabel"));
    EXPECT_FLOAT_EQ(0, EffectsVolume());

    Tap("Sound");
    EXPECT_FALSE(SoundSwitchIsOn());
    EXPECT_EQ("Sound off", Shown("SoundLabel"));
    EXPECT_EQ("🔇", Shown("SoundEmoji"));
    EXPECT_FLOAT_EQ(-80, EffectsVolume());
    // The stored value is a mute flag, not a loudness: 1 is silent and 0 audible. The default of
    // -1 tells a missing key from either.
    EXPECT_EQ(1, StoredSettings::GetInt("Volume", -1));

    // A fresh menu shows the stored choice without flipping it back.
    Engine::SceneManager::LoadScene(Scenes::MENU);
    Step(3);
    EXPECT_FALSE(SoundSwitchIsOn());
    EXPECT_EQ("Sound off", Shown("SoundLabel"));
    EXPECT_FLOAT_EQ(-80, EffectsVolume());
    EXPECT_EQ(1, StoredSettings::GetInt("Volume", -1));

    Tap("Sound");
    EXPECT_TRUE(SoundSwitchIsOn());
    EXPECT_FLOAT_EQ(0, EffectsVolume());
    EXPECT_EQ(0, StoredSettings::GetInt("Volume", -1));
}

struct PlayCase {
    const char* name;
    // Zero-based, like the saved level; a negative number leaves the key unwritten, as on a first
    // start.
    std::int32_t storedLevel;
    std::int32_t savedLevel;  // -1: no level in progress
    const char* label;
};

class MenuPlayTest : public MenuSceneTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MenuPlayTest, ThePlayPillContinuesOnlyTheSavedPlayOfTheStoredLevel) {
    const PlayCase& play = GetParam();
    if (play.storedLevel >= 0)
        StoredSettings::SetInt("Level_Number", play.storedLevel);
    if (play.savedLevel >= 0) {
        Game::Management::SavedLevel saved;
        // Only the index is filled in, as the label depends on whether it matches the stored
        // level.
        saved.levelIndex = play.savedLevel;
        Game::Management::SavedLevelStore().Save(saved);
    }
    OpenMenu();
    EXPECT_EQ(play.label, Shown("PlayLabel"));
    // An unset number counts as index 0, and the label is one-based: a stored 6 reads "Level 7",
    // no number reads "Level 1".
    const std::int32_t level = play.storedLevel < 0 ? 0 : play.storedLevel;
    EXPECT_EQ("Level " + std::to_string(level + 1), Shown("LevelLabel"));
}

// The last case pairs a save of index 0 with no stored number: the missing number counts as 0, the
// two match and the pill continues. A save of level 5 against a stored 6 does not match, so the
// pill starts afresh.
INSTANTIATE_TEST_SUITE_P(Levels, MenuPlayTest,
                         ::testing::Values(PlayCase{"FirstStart", -1, -1, "Play"},
                                           PlayCase{"NewLevel", 6, -1, "Play"},
                                           PlayCase{"SavedPlayOfThisLevel", 6, 6, "Continue"},
                                           PlayCase{"SavedPlayOfAnEarlierLevel", 6, 5, "Play"},
                                           PlayCase{"SavedFirstLevelWithoutNumber", -1, 0, "Continue"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 11 is the stored one: the map opens on its page (the second), level 9 is won with two stars and
// replays for stars, level 12 is locked, and level 11 is simply played on.
// The tile-set control steps the stored choice through the shipped sets, in their order, and back to
// random; its emoji shows the choice, also when the menu is opened again.
TEST_F(MenuSceneTest, TheTileSetControlStoresTheChoiceAndShowsIt) {
    OpenMenu();
    EXPECT_EQ(std::string(TileSetControl::RANDOM_EMOJI), Shown("TileSetEmoji"));
    const struct {
        const char* stored;
        const char* emoji;
    } presses[] = {{"Fruits", "🍎"}, {"Animals", "🐶"}};
    // Each press has to change both the stored name and the emoji, so the two cannot drift apart.
    for (const auto& press : presses) {
        Tap("TileSet");
        EXPECT_EQ(press.stored, Game::Generators::TileSetPreference::Stored());
        EXPECT_EQ(press.emoji, Shown("TileSetEmoji"));
    }
    Engine::SceneManager::LoadScene(Scenes::MENU);
    Step(3);
    EXPECT_EQ("🐶", Shown("TileSetEmoji"));
    for (int press = 0; press < 6; ++press)
        Tap("TileSet");  // the other five sets, then random
    EXPECT_EQ("", Game::Generators::TileSetPreference::Stored());
    EXPECT_EQ(std::string(TileSetControl::RANDOM_EMOJI), Shown("TileSetEmoji"));
}

TEST_F(MenuSceneTest, TheLevelMapReplaysAWonLevelForStarsAndLocksTheLevelsAhead) {
    // Index 10 is level 11. The second page starts at level 9, so a page holds eight levels: Node0
    // is index 8 and Node3 is index 11, level 12, one past the stored level.
    StoredSettings::SetInt("Level_Number", 10);
    Game::Management::LevelRecords::Record(8, {2, 40, 30});
    OpenMenu();
    Tap("Levels");
    Step(30);
    auto* map = Engine::Object::FindObjectOfType<UI::Popup::LevelMap>();
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(1, map->Page());
    EXPECT_EQ("9", Shown("Node0Number"));
    // The map's labels by name, switched off ones included.
    const auto label = [map](const std::string& name) -> const Engine::Text& {
        for (const Engine::Text* text : map->GameObject().GetComponentsInChildren<Engine::Text>(true))
            if (text->GameObject().Name() == name)
                return *text;
        // The lambda returns a reference, so there is nothing to return for an unknown name; gtest
        // reports the exception as a failure of this test.
        throw std::logic_error("no label " + name);
    };
    // Stars are numbered from 0, so Star1 is the second. An earned star is fully opaque, while one
    // not earned stays visible but fainter.
    EXPECT_EQ(1.0f, label("Node0Star1").GetColor().a);
    EXPECT_LT(label("Node0Star2").GetColor().a, 1.0f) << "two of three stars";
    EXPECT_TRUE(label("Node3Lock").GameObject().ActiveInHierarchy()) << "level 12 is locked";
    EXPECT_FALSE(label("Node0Lock").GameObject().ActiveInHierarchy());
    EXPECT_FALSE(label("Node3Star0").GameObject().ActiveInHierarchy()) << "no stars on a locked level";

    Tap("Node3");
    EXPECT_FALSE(Game::Management::LevelProgression::IsReplay()) << "a locked level does nothing";
    // Going back and forward again returns to the page where Node0 is level 9; on the first page
    // the same node would be another level.
    Tap("Previous");
    EXPECT_EQ(0, map->Page());
    Tap("NextPage");
    Tap("Node0");
    Step(30);
    // Comparing with an optional also fails when no replay was started. The index is the
    // zero-based 8 of the level labelled 9.
    EXPECT_EQ(std::optional<std::int32_t>(8), Game::Management::LevelProgression::ReplayIndex());
    EXPECT_EQ(10, StoredSettings::GetInt("Level_Number")) << "the stored level stays";

    // Back on the menu the replay is over; the stored level is played on.
    Engine::SceneManager::LoadScene(Scenes::MENU);
    Step(3);
    EXPECT_FALSE(Game::Management::LevelProgression::IsReplay());
}

TEST_F(MenuSceneTest, TheStatisticsPageShowsThePlayersTotals) {
    // Two recorded levels give two wins and 3 + 1 = 4 stars. Hints and shuffles are never added
    // here, so their rows must show 0 rather than stay blank.
    Game::Management::LevelRecords::Record(0, {3, 40, 30});
    Game::Management::LevelRecords::Record(1, {1, 20, 50});
    Game::Management::PlayStatistics::Add(Game::Management::PlayStatistics::GAMES_PLAYED_KEY, 5);
    Game::Management::PlayStatistics::OfferCombo(4);
    OpenMenu();
    Tap("Stats");
    Step(30);
    const std::pair<const char*, const char*> rows[] = {{"LevelsWonValue", "2"},    {"StarsValue", "4"},
                                                        {"GamesPlayedValue", "5"},  {"HintsUsedValue", "0"},
                                                        {"ShufflesUsedValue", "0"}, {"BestComboValue", "4"}};
    for (const auto& [row, value] : rows)
        EXPECT_EQ(value, Shown(row)) << row;
}

// The menu, its level map and its statistics page in every language: each label shown lies within its
// control (the bot's runs pass the game scene; these pages they seldom meet).
TEST_F(MenuSceneTest, EveryLabelOfTheMenuAndItsPagesFitsItsControlInEachLanguage) {
    Game::Management::LevelRecords::Record(0, {3, 40, 30});
    StoredSettings::SetInt("Level_Number", 1);
    bool first = true;
    for (const char* language : {"en", "ru", "ar"}) {
        // Set before the menu is loaded, so that its labels are built in this language. Every page
        // then starts from a newly loaded menu, so no popup of the previous round is left open.
        _application->Terms().SetLanguage(language);
        for (const char* page : {"", "Levels", "Stats"}) {
            SCOPED_TRACE(testing::Message() << language << ", " << (*page ? page : "menu"));
            if (first)
                OpenMenu();
            else
                Engine::SceneManager::LoadScene(Scenes::MENU);
            first = false;
            Step(3);
            if (*page) {
                Tap(page);
                Step(30);
            }
            const auto faults = LabelFitCheck::Faults();
            // The streamed message is evaluated only when the expectation fails, that is when the
            // list has an entry, so front() needs no guard here.
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
    }
}

TEST_F(MenuSceneTest, TheLinksOpenTheirPagesThroughTheLinkOpener) {
    OpenMenu();
    Tap("Privacy");
    Tap("Terms");
    // The order matters: the launcher's list has to match the order of the taps, with no extra
    // launches.
    const std::vector<std::string> expected = {UI::Popup::DataProtectionPopup::DEFAULT_PRIVACY_POLICY_URL,
                                               UI::Popup::DataProtectionPopup::DEFAULT_TERMS_OF_USE_URL};
    EXPECT_EQ(expected, _launcher.launched);
}

// Without a pointer: the first Enter shows the ring on Play, Tab walks the controls in reading order and
// Enter presses the ringed one, as a tap would.
TEST_F(MenuSceneTest, TheKeyboardWalksTheControlsAndPressesThem) {
    OpenMenu();
    EXPECT_EQ("(none)", Ringed());
    // With no ring shown, Enter only brings it up and does not press Play; the walk below depends
    // on the menu still being open.
    Key(Engine::KeyCode::Return);
    EXPECT_EQ("Play", Ringed());
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ("Levels", Ringed());
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ("Stats", Ringed());
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ("Sound", Ringed());
    // Space presses the ringed control just as Enter does, and the ring stays on it, so the next
    // Tab goes on from Sound.
    Key(Engine::KeyCode::Space);
    EXPECT_FALSE(SoundSwitchIsOn());
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ("Music", Ringed());
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ("TileSet", Ringed());
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ("Privacy", Ringed());
    Key(Engine::KeyCode::Return);
    EXPECT_EQ(std::vector<std::string>{UI::Popup::DataProtectionPopup::DEFAULT_PRIVACY_POLICY_URL},
              _launcher.launched);
    Key(Engine::KeyCode::Tab, true);
    EXPECT_EQ("TileSet", Ringed()) << "Shift+Tab goes back";
}

TEST_F(MenuSceneTest, ArabicPutsTheEmojiAndTheFirstLinkAtTheRightHandReadingStart) {
    // Chosen before the menu opens, because the layout is mirrored for the language it is built
    // in. A greater x is further right, where Arabic reading starts.
    _application->Terms().SetLanguage("ar");
    OpenMenu();
    EXPECT_GT(Centre("PlayEmoji").x, Centre("PlayLabel").x);
    EXPECT_GT(Centre("SoundEmoji").x, Centre("SoundLabel").x);
    EXPECT_GT(Centre("Privacy").x, Centre("Terms").x);
}

TEST_F(MenuSceneTest, TheLogoTilesBobAndTheRaysTurnWhileTheMenuIdles) {
    OpenMenu();
    // Taken after the opening frames, so it is near the laid-out height rather than exactly on it;
    // the limits below leave room for that.
    const float rest = Centre("Tile0").y;
    const float raysAngle = Engine::GameObject::Find("Rays")->Transform().LocalEulerAngles().z;
    float lowest = rest;
    float highest = rest;
    // The extremes are gathered on every frame, since a single later sample could catch the tile
    // back near its starting height.
    for (int frame = 0; frame < 180; ++frame) {
        Step(1);
        lowest = std::min(lowest, Centre("Tile0").y);
        highest = std::max(highest, Centre("Tile0").y);
    }
    // Up and down around where the tile was laid out, never drifting away.
    EXPECT_GT(highest - rest, 5);
    // The tile has to travel more than 5 pixels both above and below its start, so a one-way drift
    // fails, and the total under 60 bounds the swing.
    EXPECT_GT(rest - lowest, 5);
    EXPECT_LT(highest - lowest, 60);
    EXPECT_NE(raysAngle, Engine::GameObject::Find("Rays")->Transform().LocalEulerAngles().z);
}

TEST_F(MenuSceneTest, TheSettingsCleanerIsThereWithTheDevToolsOnlyAndStartsTheGameAfresh) {
    StoredSettings::SetInt("Level_Number", 4);
    StoredSettings::SetInt("tutorial_showed", 1);
    OpenMenu();
    EXPECT_EQ("Level 5", Shown("LevelLabel"));
    // A debug build may show the control unasked, so its absence is checked only in the other
    // builds.
    if constexpr (!Core::DevTools::IS_DEBUG_BUILD) {
        EXPECT_EQ(nullptr, Engine::GameObject::Find("Clear Settings"));
    }

    // The request is read while the menu is built, hence the second OpenMenu. It is static state
    // shared by the whole process, so it is withdrawn at once to keep it from later tests; the
    // control already built stays.
    Core::DevTools::SetRequested(true);
    OpenMenu();
    Core::DevTools::SetRequested(false);
    Tap("Clear Settings");
    Step(10);
    EXPECT_FALSE(StoredSettings::HasKey("Level_Number"));
    EXPECT_FALSE(StoredSettings::HasKey("tutorial_showed"));
    // With the number gone the level falls back to index 0, and the label shows that the menu on
    // screen was refreshed, not just the storage.
    EXPECT_EQ("Level 1", Shown("LevelLabel"));
}

// The menu's column sits on a panel fitted to the safe area: the logo clears a notch, the page links a
// home bar.
class MenuSafeAreaTest : public MenuSceneTest, public ::testing::WithParamInterface<Engine::SafeAreaInsets> {
protected:
    // gtest sets the parameter before it constructs the fixture, so it can already be passed to
    // the base class here.
    MenuSafeAreaTest() : MenuSceneTest(GetParam()) {}
};

TEST_P(MenuSafeAreaTest, TheColumnStaysInsideTheSafeArea) {
    const Engine::SafeAreaInsets insets = GetParam();
    OpenMenu();
    const auto [panelBottom, panelTop] = Rows("MenuPanel");
    // Rows count upwards from the bottom of the screen, so the bottom inset is the panel's lower
    // edge itself, while the top inset is taken from the height: an inset of 140 puts the upper
    // edge at 1920 - 140 = 1780.
    EXPECT_FLOAT_EQ(insets.bottom, panelBottom);
    EXPECT_FLOAT_EQ(SCREEN.y - insets.top, panelTop);
    for (const char* name : {"Privacy", "Terms"})
        EXPECT_GE(Rows(name).first, insets.bottom) << name;
    EXPECT_LE(Rows("Logo").second, SCREEN.y - insets.top);
}

// The first case has no insets, so the panel must then cover the full height, from 0 to 1920.
INSTANTIATE_TEST_SUITE_P(Insets, MenuSafeAreaTest,
                         ::testing::Values(Engine::SafeAreaInsets{}, Engine::SafeAreaInsets{0, 0, 0, 120},
                                           Engine::SafeAreaInsets{0, 140, 0, 102}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(MenuSceneTest, ThePanelFadesInAndThenTakesInput) {
    OpenMenu();
    auto* group = Engine::GameObject::Find("MenuPanel")->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(nullptr, group);
    // Strictly between 0 and 1 after OpenMenu's three frames: the fade has begun but not ended.
    // Changing that frame count or the length of the fade can break this check.
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    Step(60);
    EXPECT_FLOAT_EQ(1, group->Alpha());
    EXPECT_TRUE(group->Interactable());
    // A real tap, since the group's flag alone would not prove that input reaches the controls.
    Tap("Sound");
    EXPECT_FALSE(SoundSwitchIsOn());
}

}  // namespace
}  // namespace Korvel::App
