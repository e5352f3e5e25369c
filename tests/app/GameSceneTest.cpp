/*
 * Plays the real game scene step by step and judges it from outside: by the stored settings, the
 * objects found in the scene, the popups shown and the clips playing. A test writes its settings,
 * calls Load to build the scene from them, then taps controls or tiles through the application's
 * input queue and steps frames until the effect can be seen. The settings are the state shared
 * between scenes, so what must survive a restart, a quit or a language change is checked there.
 * Objects belong to the scene that made them, so after a reload the tests look them up again.
 */
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "app/GameOptions.h"
#include "app/LabelFitCheck.h"
#include "app/RateUsMoment.h"
#include "app/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/locale/Localization.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/CameraComponent.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/FeatureTypes.h"
#include "game/generators/TileSetPreference.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/installers/SceneLoader.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/Timer.h"
#include "game/pathfinding/PairFinder.h"
#include "ui/RewardedAds.h"
#include "ui/popups/BombExplodedPopup.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/widgets/CounterPrefs.h"
#include "ui/widgets/DrawAttention.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace Korvel::App {
namespace {

using Engine::StoredSettings;

// The second level: timed, without features.
constexpr int TIMED_LEVEL = 1;
// Frames stepped after a tap. The tests also wait this long after opening a popup before they tap
// one of its controls.
constexpr int BUTTON_FRAMES = 30;

// The game scene of the game itself, built by the application headless on a phone screen, over its own
// data folder with the tutorial seen.
class GameSceneTest : public ::testing::Test {
protected:
    // Runs before each test body but loads no scene, so that a test can store charges, a saved
    // play or a language first. A failed Open is reported with EXPECT, because the ASSERT macros
    // return from the function and cannot be used in a constructor.
    GameSceneTest() {
        Game::Features::FeatureTypes::Register();
        Engine::ApplicationOptions options;
        options.headless = true;
        options.windowSize = {1080, 1920};
        options.dataDir = _folder.Path().string();
        _application = std::make_unique<Engine::Application>(options);
        EXPECT_TRUE(_application->Open());
        Scenes::Register(*_application, _options);
        StoredSettings::SetInt("tutorial_showed", 1);
    }

    // Stores the level number before the scene is built, then steps three frames so that the new
    // scene is running when the test looks into it. Calling it again replaces the scene, so
    // pointers taken from the old one must not be used afterwards.
    void Load(int levelNumber) {
        StoredSettings::SetInt("Level_Number", levelNumber);
        if (_loaded) {
            Engine::SceneManager::LoadScene(Scenes::GAME);
        } else {
            // The application has to load its first scene itself; once there is one, the scene
            // manager switches between them.
            _application->LoadFirstScene(Scenes::GAME);
            _loaded = true;
        }
        Frames(3);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            _application->Step();
    }
    // Steps until the condition holds, for at most ten seconds.
    bool FramesUntil(const std::function<bool()>& condition) {
        // At 60 steps a second, 600 steps make the ten seconds. The condition is tested before
        // each step, so one that already holds costs no frame.
        for (int frame = 0; frame < 600; ++frame) {
            if (condition())
                return true;
            _application->Step();
        }
        // The loop ends on a step, so the state after that last step still needs its own look.
        return condition();
    }
    // Throws instead of returning null, so callers can use the reference at once and a misspelt or
    // missing name fails the test with that name in the message.
    static Engine::GameObject& Find(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        if (!object)
            throw std::logic_error(std::string("no object ") + name);
        return *object;
    }
    // Taps a screen element at its centre and lets its press animation finish.
    void Tap(const char* name) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the element.
        const auto corners =
            static_cast<const Engine::RectTransform&>(Find(name).Transform()).GetWorldCorners();
        // World corners have y up and pointers have it down, so y is turned over in the 1920 high
        // window: corners at y 100 and 200 have their centre at 150, which gives pointer y 1770.
        const Engine::Vector2 pointer{(corners[0].x + corners[2].x) / 2,
                                      1920 - (corners[0].y + corners[2].y) / 2};
        // The press and the release are both queued before a frame is stepped, at the same point,
        // so they make a tap and not a drag.
        _application->Input().Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                               Engine::PointerButton::Left, pointer));
        _application->Input().Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp,
                                                               Engine::PointerButton::Left, pointer));
        Frames(BUTTON_FRAMES);
    }
    // Taps a tile of the board where the camera shows it.
    void TapTile(const Game::Grid::Tile& tile) {
        // Tiles lie in the world and not on the screen, so unlike Tap this needs the scene's
        // camera to find where the tile is drawn.
        auto* camera = Engine::Object::FindObjectOfType<Engine::CameraComponent>();
        // Screen points have y up; pointers have it down.
        const Engine::Vector3 centre = camera->WorldToScreenPoint(tile.WorldPosition());
        const Engine::Vector2 pointer{centre.x, 1920 - centre.y};
        for (const auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
            _application->Input().Push(
                Engine::InputEvent::Pointer(type, Engine::PointerButton::Left, pointer));
        // Two frames are enough for the tile to take the tap, and few enough that a short sound is
        // still playing when the test asks for it.
        Frames(2);
    }
    // A popup's root can be found while the popup is closed; its first child tells whether it is
    // open. A root without children counts as closed, and a missing root throws in Find.
    static bool Shown(const char* popupName) {
        Engine::GameObject& root = Find(popupName);
        return root.ChildCount() > 0 && root.Child(0).ActiveInHierarchy();
    }
    // Whether the get-extra offer shows the term.
    static bool Term(const char* term) {
        // Compares the term's key and not the translated words, so the answer does not depend on
        // the language.
        for (Engine::Text* text : Find("GetExtraPopup").GetComponentsInChildren<Engine::Text>(true))
            if (text->TermKey() == term)
                return true;
        return false;
    }
    // The badge is a text object named after its control: "Hint" has its number in "HintCount".
    static std::string BadgeOf(const char* control) {
        return Find((std::string(control) + "Count").c_str()).GetComponent<Engine::Text>()->GetText();
    }

    // Declared before the application, so it is destroyed after it: the data folder is still there
    // while the application shuts down.
    Engine::TemporaryFolder _folder{"korvel-game-scene"};
    // The scene builders keep a reference.
    GameOptions _options;
    // Members are destroyed in reverse order, so the application goes before the options that its
    // scene builders refer to.
    std::unique_ptr<Engine::Application> _application;
    // Tells Load whether the application already has its first scene.
    bool _loaded = false;
};

TEST_F(GameSceneTest, TheControlsSpendTheirStoredChargesAndAnEmptyOneStaysEmptyWithoutVideo) {
    // The charges are stored before the scene is built, so the badges can be checked right after
    // loading. Hint and shuffle get different amounts, so that a mix-up of the two would show.
    StoredSettings::SetInt("Reward_Hint", 1);
    StoredSettings::SetInt("Reward_Shuffle", 2);
    Load(TIMED_LEVEL);
    auto* pairFinder = Engine::Object::FindObjectOfType<Game::Pathfinding::PairFinder>();
    auto* shuffler = Engine::Object::FindObjectOfType<Game::Grid::GridShuffler>();
    int blinks = 0;
    int shuffles = 0;
    Engine::Connection blinked = pairFinder->EndBlink.AddListener([&blinks] { ++blinks; });
    Engine::Connection shuffled = shuffler->ShuffleEvent.AddListener([&shuffles] { ++shuffles; });
    EXPECT_EQ("1", BadgeOf("Hint"));
    auto* attention = Find("Hint").GetComponent<UI::Widgets::DrawAttention>();
    EXPECT_TRUE(attention->Enabled()) << "a charge left: the hint may pulse";

    Tap("Hint");
    EXPECT_TRUE(FramesUntil([&blinks] { return blinks == 1; })) << "the charge showed a pair";
    // The default of -1 keeps a missing key apart from a stored zero; only a count really written
    // as 0 passes.
    EXPECT_EQ(0, StoredSettings::GetInt("Reward_Hint", -1));
    EXPECT_EQ("0", BadgeOf("Hint"));
    EXPECT_FALSE(attention->Enabled()) << "nothing to offer: no pulse";

    Tap("Hint");
    // A passing run steps through the full 600 frames here, because the condition must stay false
    // to the end.
    EXPECT_FALSE(FramesUntil([&blinks] { return blinks > 1; })) << "no charge, no hint";
    EXPECT_EQ(0, StoredSettings::GetInt("Reward_Hint", -1));
    EXPECT_FALSE(Shown("GetExtraPopup")) << "without an ad manager there is no video to offer";

    Tap("Shuffle");
    // The event may come more than once for one press; the exact price is checked by the stored
    // count, which goes from 2 to 1.
    EXPECT_GE(shuffles, 1);
    EXPECT_EQ(1, StoredSettings::GetInt("Reward_Shuffle", -1));
    // The statistics count what the player spent, not the refused press.
    EXPECT_EQ(1, StoredSettings::GetInt("Stats_Hints_Used"));
    EXPECT_EQ(1, StoredSettings::GetInt("Stats_Shuffles_Used"));
    EXPECT_EQ(1, StoredSettings::GetInt("Stats_Games_Played"));
}

TEST_F(GameSceneTest, ThePauseScreenHoldsThePlayUntilResumedAndItsSwitchesAreStored) {
    Load(TIMED_LEVEL);
    auto* timer = Engine::Object::FindObjectOfType<Game::Management::Timer>();
    Tap("Pause");
    ASSERT_TRUE(Shown("PausePopup"));
    Frames(BUTTON_FRAMES);
    // Read only after the popup has had its opening frames, so that the two readings compare a
    // play that is already on hold.
    const float left = timer->CurrentTime();
    // 120 steps are two seconds of play, far more than the float comparison would forgive if the
    // countdown still ran.
    Frames(120);
    EXPECT_FLOAT_EQ(left, timer->CurrentTime()) << "the countdown waits while paused";
    // The display's pause control behind the screen takes no press: one resume is enough.
    Tap("Pause");

    Tap("Music");
    // A stored 1 means the music is off: the mixer stands at -80 at the same time.
    EXPECT_EQ(1, StoredSettings::GetInt("Music_Volume"));
    float music = 0;
    ASSERT_TRUE(_application->Audio().Mixer().GetFloat("MusicVolume", music));
    EXPECT_FLOAT_EQ(-80, music);
    EXPECT_FALSE(StoredSettings::HasKey("Volume")) << "the effects keep their own switch";
    Tap("Language");
    // The choice must reach both places: the settings for the next start, and the loaded terms for
    // the texts on the screen now.
    EXPECT_EQ("ru", StoredSettings::GetString("Language"));
    EXPECT_EQ("ru", _application->Terms().Language());

    Tap("Resume");
    Frames(30);
    EXPECT_FALSE(Shown("PausePopup"));
    Frames(120);
    // The resume tap and the two waits make 180 steps, or three seconds. Asking for more than one
    // second leaves room for the popup to close before the clock moves.
    EXPECT_LT(timer->CurrentTime(), left - 1) << "the countdown runs again";
}

TEST_F(GameSceneTest, ThePauseScreenChangesTheTilesAndRestartsOrLeavesTheLevel) {
    Load(TIMED_LEVEL);
    // The reference reads as null once its object is destroyed, which is how the restart is
    // noticed below. A plain pointer would keep its old value.
    const Engine::ObjectRef<Game::Management::LevelManager> levels(
        Engine::Object::FindObjectOfType<Game::Management::LevelManager>());
    const std::string before = levels->Progression().IconsCollection()->Name();
    // Each control takes input once its screen is fully shown.
    Tap("Pause");
    Frames(BUTTON_FRAMES);
    Tap("TileSet");
    Frames(30);
    EXPECT_FALSE(Shown("PausePopup")) << "closed to show the new tiles";
    const std::string switched = levels->Progression().IconsCollection()->Name();
    EXPECT_NE(before, switched);
    EXPECT_EQ(switched, Game::Generators::TileSetPreference::Stored()) << "kept for the next deals";

    Tap("Pause");
    Frames(BUTTON_FRAMES);
    Tap("Restart");
    // Both halves are needed: the old manager must be gone and a new one present, or the wait
    // could end on the level that is being left.
    ASSERT_TRUE(FramesUntil([&levels] {
        return !levels.Get() && Engine::Object::FindObjectOfType<Game::Management::LevelManager>();
    })) << "the level again";
    Frames(10);
    EXPECT_EQ(TIMED_LEVEL, StoredSettings::GetInt("Level_Number"));
    EXPECT_FALSE(Shown("PausePopup"));
    // The manager is looked up again, because the reference taken at the start is null since the
    // restart.
    EXPECT_EQ(switched, Engine::Object::FindObjectOfType<Game::Management::LevelManager>()
                            ->Progression()
                            .IconsCollection()
                            ->Name())
        << "the new deal keeps the chosen tiles";

    Tap("Pause");
    Frames(BUTTON_FRAMES);
    Tap("Home");
    // The menu is recognised by its "Play" object, which the wait expects to appear only after the
    // game scene has been left.
    EXPECT_TRUE(FramesUntil([] { return Engine::GameObject::Find("Play") != nullptr; })) << "the menu";
    EXPECT_TRUE(StoredSettings::HasKey("Saved_Level")) << "the play is kept for later";
}

TEST_F(GameSceneTest, WithoutVideoTheSetbackPopupsOfferTheRestartAlone) {
    Load(TIMED_LEVEL);
    // The popups are examined without being opened: the search also reaches texts under hidden
    // objects.
    for (const char* popup : {"TimeIsOverPopup", "BombExplodedPopup"}) {
        SCOPED_TRACE(popup);
        Engine::GameObject* body = nullptr;
        Engine::GameObject* watch = nullptr;
        for (Engine::Text* text : Find(popup).GetComponentsInChildren<Engine::Text>(true)) {
            // Climbs from each text to the root, so that "Body" and "Watch" are found whether the
            // name belongs to the text itself or to an object above it.
            for (Engine::Transform* at = &text->Transform(); at; at = at->Parent()) {
                if (at->GameObject().Name() == "Body")
                    body = &at->GameObject();
                if (at->GameObject().Name() == "Watch")
                    watch = &at->GameObject();
            }
        }
        ASSERT_NE(nullptr, body);
        ASSERT_NE(nullptr, watch);
        // Asks for the control's own switch. ActiveInHierarchy would also be false merely because
        // the popup around it is closed, and would prove nothing.
        EXPECT_FALSE(watch->ActiveSelf());
        const std::string shown = body->GetComponent<Engine::Text>()->ShownText();
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(std::string::npos, shown.find("video")) << shown;
    }
}

TEST_F(GameSceneTest, TheRatePromptAsksOnTheLevelAfterAClaimedVictoryAndPausesThePlay) {
    Load(5);
    EXPECT_FALSE(Shown("RateUsPopup")) << "no victory claimed in this run";

    // The first ask fixes the prompt's reference level, so it vetoes until two more levels are won.
    RateUsMoment::VictoryClaimed();
    Load(6);
    EXPECT_FALSE(Shown("RateUsPopup"));
    // Level 8 is two past level 6, so the distance no longer stands in the way. The claim was used
    // up by the load of level 6, and its absence alone keeps the prompt away.
    Load(8);
    EXPECT_FALSE(Shown("RateUsPopup")) << "asked only after a claim";

    RateUsMoment::VictoryClaimed();
    Load(8);
    Frames(30);
    ASSERT_TRUE(Shown("RateUsPopup"));
    auto* timer = Engine::Object::FindObjectOfType<Game::Management::Timer>();
    const float left = timer->CurrentTime();
    Frames(60);
    EXPECT_FLOAT_EQ(left, timer->CurrentTime()) << "the countdown waits for the answer";

    Tap("NotNow");
    Frames(30);
    EXPECT_FALSE(Shown("RateUsPopup"));
    // The count is one although two claims were made: the vetoed ask on level 6 does not count.
    EXPECT_EQ(1, StoredSettings::GetInt("AskCount", 0));
    Frames(60);
    EXPECT_LT(timer->CurrentTime(), left);
}

// The scene hands the run's ad singletons to the level flow and the scene loader, which no longer look
// them up: the level start re-arms the level's videos, and leaving by name counts a play transition.
TEST_F(GameSceneTest, WithAdsTheLevelStartRearmsTheVideosAndLeavingCountsAPlayTransition) {
    UI::Testing::RewardedAds ads;
    Load(TIMED_LEVEL);
    // Created while the first scene is up and still used after the second Load, so the test relies
    // on the manager and its timer outliving a scene change.
    Ads::AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<Ads::AdsManager>();
    Ads::AdsTimer& adsTimer = *Ads::AdsTimer::Instance();
    bool initialized = false;
    Engine::Connection done = manager.InitializationComplete().AddListener([&] { initialized = true; });
    ASSERT_TRUE(FramesUntil([&] { return initialized; }));
    // Switched off by hand, so that the true value read after the reload can only come from the
    // start of the level.
    adsTimer.SetIsCanShowRewarded(false);

    Load(TIMED_LEVEL);
    EXPECT_TRUE(adsTimer.IsCanShowRewarded());
    // Read after the reload, so that a transition counted by loading is not taken for the one made
    // by leaving.
    const std::int32_t transitions = adsTimer.GameSessionCount();
    Engine::Object::FindObjectOfType<Game::SceneLoader>()->LoadSceneTransitionByName(Scenes::MENU);
    EXPECT_EQ(transitions + 1, adsTimer.GameSessionCount());
}

TEST_F(GameSceneTest, WithAdsAnEmptyControlOffersAVideoWhoseRewardAddsACharge) {
    UI::Testing::RewardedAds ads;
    Load(TIMED_LEVEL);
    Ads::AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<Ads::AdsManager>();
    (void)Ads::AdsTimer::Instance();
    bool initialized = false;
    Engine::Connection done = manager.InitializationComplete().AddListener([&] { initialized = true; });
    ASSERT_TRUE(FramesUntil([&] { return initialized; }));
    ads.SetVideoReady(true);
    StoredSettings::SetInt("Reward_Hint", 0);
    StoredSettings::SetInt("Reward_Shuffle", 0);
    // The scene is built again now that the manager is initialized, a video is ready and both
    // charges are zero, so the controls start out in that state.
    Load(TIMED_LEVEL);
    EXPECT_TRUE(Find("Hint").GetComponent<UI::Widgets::DrawAttention>()->Enabled())
        << "no charge, but a video for one: the hint may pulse";

    Tap("Hint");
    ASSERT_TRUE(Shown("GetExtraPopup"));
    EXPECT_TRUE(Term("get_extra_text"));
    Frames(BUTTON_FRAMES);
    Tap("Watch");
    EXPECT_EQ(1, ads.VideosShown());
    // Showing the video grants nothing by itself; the charge comes with the reward, which the test
    // triggers here. The stored hint count then goes from 0 to 1.
    ads.Reward();
    Frames(30);
    EXPECT_FALSE(Shown("GetExtraPopup"));
    EXPECT_EQ(1, StoredSettings::GetInt("Reward_Hint", -1));
    EXPECT_EQ("1", BadgeOf("Hint"));

    Tap("Shuffle");
    ASSERT_TRUE(Shown("GetExtraPopup"));
    EXPECT_TRUE(Term("get_extra_shuffle_text")) << "the offer names what it brings";
    Frames(BUTTON_FRAMES);
    // Declining closes the offer without a video: the shuffle count stays 0 and the number of
    // videos shown stays at the one watched for the hint.
    Tap("Other");
    Frames(30);
    EXPECT_FALSE(Shown("GetExtraPopup"));
    EXPECT_EQ(0, StoredSettings::GetInt("Reward_Shuffle", -1));
    EXPECT_EQ(1, ads.VideosShown());
    // The ad manager goes with the application, before the SDK stand-in it talks to.
    _application.reset();
}

// What the player hears: a tap on a tile, a merge when the pair is joined, and the chime of a popup.
TEST_F(GameSceneTest, TilesSoundWhenTappedAndMergedAndAPopupChimesAsItOpens) {
    Load(TIMED_LEVEL);
    Engine::AudioSystem& audio = _application->Audio();
    const auto playing = [&audio](const char* name) {
        const std::vector<std::string> clips = audio.PlayingClips();
        return std::find(clips.begin(), clips.end(), name) != clips.end();
    };
    Game::Grid::Tile* first = nullptr;
    Game::Grid::Tile* second = nullptr;
    // The pair arrives through a callback, which may run later than this call, so the wait below
    // also checks that the first tile has been set.
    Engine::Object::FindObjectOfType<Game::Pathfinding::PairFinder>()->GetPair(
        [&](Game::Grid::Tile* a, Game::Grid::Tile* b) {
            first = a;
            second = b;
        });
    auto* input = Engine::Object::FindObjectOfType<Game::Input::Input>();
    // The input as a whole and each of the two tiles can be blocked separately, and a tap made
    // while one of them is blocked could be lost.
    ASSERT_TRUE(
        FramesUntil([&] { return first && !input->IsBlock() && !first->Block() && !second->Block(); }));
    EXPECT_FALSE(playing("tap"));

    TapTile(*first);
    EXPECT_EQ(first, input->CurrentTile()) << "the tap reached the tile";
    EXPECT_TRUE(playing("tap"));
    // One tile alone must not sound like a merge; that clip belongs to the second tap, which joins
    // the pair.
    EXPECT_FALSE(playing("merge"));
    TapTile(*second);
    EXPECT_TRUE(playing("merge"));

    // Replaces the time left with a tenth of a second, about six steps, so that the level runs out
    // at once.
    Engine::Object::FindObjectOfType<Game::Management::Timer>()->StartTimer(0.1f);
    EXPECT_TRUE(FramesUntil([&] { return playing("popup_show"); }))
        << "the time-is-over popup opens with its chime";
}

// The game scene's display and its popups in every language: each label shown lies within its control.
TEST_F(GameSceneTest, EveryLabelOfTheDisplayAndItsPopupsFitsItsControlInEachLanguage) {
    // Each entry pairs the popup to wait for with the action that opens it. The empty name stands
    // for the bare display, which needs no action and no wait.
    const std::vector<std::pair<const char*, std::function<void()>>> screens = {
        {"", [] {}},
        {"PausePopup", [this] { Tap("Pause"); }},
        {"TimeIsOverPopup",
         [] { Engine::Object::FindObjectOfType<Game::Management::Timer>()->StartTimer(0.1f); }},
        {"BombExplodedPopup",
         [] { Engine::Object::FindObjectOfType<UI::Popup::BombExplodedPopup>()->ShowPopup(); }},
        {"Board Unpairable",
         [this] {
             // Three tiles with three different ids cannot form a pair. The record is read when
             // the scene is built, so it is stored first and the level is then loaded a second
             // time.
             StoredSettings::SetString("Saved_Level", R"({"levelIndex": 1, "tiles": [
                 {"id": 0, "position": {"x": 0, "y": 0}}, {"id": 1, "position": {"x": 1, "y": 0}},
                 {"id": 2, "position": {"x": 2, "y": 0}}], "time": 40.0, "score": 5, "duration": 3.0})");
             Load(TIMED_LEVEL);
         }},
    };
    for (const char* language : {"en", "ru", "ar"}) {
        // Set before Load, so that each scene is built in the language under test.
        _application->Terms().SetLanguage(language);
        for (const auto& [popup, open] : screens) {
            SCOPED_TRACE(testing::Message() << language << ", " << (*popup ? popup : "display"));
            Load(TIMED_LEVEL);
            open();
            if (*popup) {
                ASSERT_TRUE(FramesUntil([popup = popup] { return Shown(popup); }));
            }
            Frames(BUTTON_FRAMES);
            const auto faults = LabelFitCheck::Faults();
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
            StoredSettings::DeleteKey("Saved_Level");  // every screen starts from a fresh play
        }
    }
}

// Quitting while a loss popup shows writes the play as the application's quit does; coming back must not
// hand back the play (the clock at 00:00 and no limit, or a fresh bomb with a full fuse): the level starts
// over with its countdown.
TEST_F(GameSceneTest, QuittingOnALossPopupStartsTheLevelOverNextTime) {
    struct Loss {
        const char* popup;
        std::function<void()> lose;
        // The clock shows 00:00 a step before its popup comes: a quit then loses the play too.
        bool clockRunsOutFirst;
    };
    const std::vector<Loss> losses = {
        {"TimeIsOverPopup",
         [] { Engine::Object::FindObjectOfType<Game::Management::Timer>()->StartTimer(0.1f); }, true},
        {"BombExplodedPopup",
         [] { Engine::Object::FindObjectOfType<UI::Popup::BombExplodedPopup>()->ShowPopup(); }, false},
    };
    for (const auto& [popup, lose, clockRunsOutFirst] : losses) {
        SCOPED_TRACE(popup);
        Load(TIMED_LEVEL);
        Frames(60);
        // Writes a record first, so that the later checks prove that saving a lost play removes
        // it, and not merely that none was ever written.
        Engine::Object::FindObjectOfType<Game::Management::LevelSaver>()->Save();
        ASSERT_TRUE(StoredSettings::HasKey("Saved_Level")) << "a play in progress is kept";
        lose();
        if (clockRunsOutFirst) {
            auto* clock = Engine::Object::FindObjectOfType<Game::Management::Timer>();
            // Written as "not above zero", so that it holds at exactly zero and also if the clock
            // steps past it.
            ASSERT_TRUE(FramesUntil([clock] { return !(clock->CurrentTime() > 0); }));
            // Makes sure that the save below falls in the gap between the clock running out and
            // the popup opening.
            ASSERT_FALSE(Shown(popup));
            Engine::Object::FindObjectOfType<Game::Management::LevelSaver>()->Save();
            EXPECT_FALSE(StoredSettings::HasKey("Saved_Level")) << "a play at 00:00 is not kept";
        }
        ASSERT_TRUE(FramesUntil([popup = popup] { return Shown(popup); }));
        Engine::Object::FindObjectOfType<Game::Management::LevelSaver>()->Save();
        EXPECT_FALSE(StoredSettings::HasKey("Saved_Level")) << "a lost play is not kept";

        Load(TIMED_LEVEL);
        auto* timer = Engine::Object::FindObjectOfType<Game::Management::Timer>();
        Frames(30);
        // The play was lost with a tenth of a second on the clock at most or with the bomb's
        // popup, so more than ten seconds after half a second of play means a new countdown.
        EXPECT_GT(timer->CurrentTime(), 10.0f) << "a fresh countdown";
        EXPECT_FALSE(Shown(popup));
    }
}

// A restored record whose tiles cannot pair would leave a board nobody can finish: the board says so
// and its restart deals the level anew.
TEST_F(GameSceneTest, ABoardWhoseTilesCannotPairSaysSoAndOffersTheRestart) {
    StoredSettings::SetString("Saved_Level", R"({"levelIndex": 1, "tiles": [
        {"id": 0, "position": {"x": 0, "y": 0}}, {"id": 1, "position": {"x": 1, "y": 0}},
        {"id": 2, "position": {"x": 2, "y": 0}}], "time": 40.0, "score": 5, "duration": 3.0})");
    Load(TIMED_LEVEL);
    ASSERT_TRUE(FramesUntil([] { return Shown("Board Unpairable"); }));
    Tap("Restart");
    auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
    // The unpairable board has three tiles, so more than three can only be a new deal. The grid is
    // looked up on every step, because the restart destroys the old one.
    ASSERT_TRUE(FramesUntil([&grid] {
        grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
        return grid && grid->Tiles().size() > 3;
    })) << "a new board";
    Frames(30);
    EXPECT_FALSE(Shown("Board Unpairable"));
    EXPECT_FALSE(StoredSettings::HasKey("Saved_Level"));
}

}  // namespace
}  // namespace Korvel::App
