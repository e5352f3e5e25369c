/*
 * Checks the menu's fades, its restart command and the choice between continuing a saved level and
 * starting a new one. The fade test moves time forward in steps and reads the canvas group between
 * them. The choice is tested from stored settings and a saved record prepared before the checker
 * exists, by counting which of its two events is raised.
 */
#include "ui/widgets/Menu.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/management/LevelProgression.h"
#include "game/management/SavedLevel.h"
#include "game/management/SavedLevelStore.h"
#include "ui/ScreenTestScene.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/LevelChecker.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Widgets {
namespace {

using Engine::StoredSettings;

class MenuTest : public ::testing::Test {
protected:
    Testing::StoredSettingsFolder settings;
    Testing::ScreenTestScene screen;
};

TEST_F(MenuTest, FadesInTakesInputOnlyOnceShownAndFadesOut) {
    Engine::CanvasGroup& group =
        screen.Panel("Menu", {200, 400}, {300, 300}).GameObject().AddComponent<Engine::CanvasGroup>();
    // Input starts switched off, so the later checks show that Show() turns it on, and only at the
    // end of the fade.
    group.SetInteractable(false);
    // The fades give delay, duration and easing. Showing waits 0.5 s and takes 1 s; hiding starts
    // at once and takes 0.5 s.
    Menu& menu = group.GameObject().AddComponent<Menu>(&group, MenuFade{0.5f, 1, Engine::Ease::Linear},
                                                       MenuFade{0, 0.5f, Engine::Ease::Linear});
    menu.Show();
    // The group is already transparent before a frame runs, so the menu does not flash up during
    // the delay.
    EXPECT_EQ(0, group.Alpha());
    screen.Seconds(1.0);
    // After 1.0 s the fade has run for 0.5 of its 1 s, so alpha is near 0.5. The tolerance covers
    // the frame steps.
    EXPECT_NEAR(0.5f, group.Alpha(), 0.05f);
    EXPECT_FALSE(group.Interactable());
    // The total is now 1.6 s, past the end of the fade at 1.5 s.
    screen.Seconds(0.6);
    EXPECT_EQ(1, group.Alpha());
    EXPECT_TRUE(group.Interactable());

    menu.Hide();
    screen.Seconds(0.6);
    EXPECT_EQ(0, group.Alpha());
    EXPECT_FALSE(group.Interactable());
}

TEST_F(MenuTest, RestartMarksTheNextLevelLoad) {
    // This menu has no canvas group, so restarting must work without one.
    Engine::GameObject::Create("Menu").AddComponent<Menu>().RestartLevel();
    EXPECT_TRUE(Game::Management::LevelProgression::IsRestarted());
}

TEST_F(MenuTest, LevelCheckerOffersToContinueOnlyTheSavedLevelOfTheStoredNumber) {
    struct Case {
        const char* what;
        int savedIndex;   // -1: no record
        int levelNumber;  // -1: key absent
        bool continues;
    };
    // Continuing needs a record whose index equals the stored level number. A missing number
    // counts as level 0, which is why the last case continues.
    const Case cases[] = {
        {"no record", -1, 3, false},
        {"record of the current level", 3, 3, true},
        {"record of an older level", 2, 3, false},
        {"first start with a record of level 0", 0, -1, true},
    };
    for (const Case& c : cases) {
        // Settings left by the case before would decide the next one; the last case in particular
        // needs "Level_Number" to be absent.
        StoredSettings::DeleteAll();
        if (c.levelNumber >= 0)
            StoredSettings::SetInt("Level_Number", c.levelNumber);
        if (c.savedIndex >= 0) {
            Game::Management::SavedLevel saved;
            saved.levelIndex = c.savedIndex;
            saved.tiles = {{1, {0, 0}}, {1, {1, 0}}};
            saved.time = 30;
            Game::Management::SavedLevelStore().Save(saved);
        }
        LevelChecker& checker = Engine::GameObject::Create("Play").AddComponent<LevelChecker>();
        int continued = 0, fresh = 0;
        // The listeners are attached before any frame runs, because the checker raises its event
        // during the frames that follow. Both are counted to prove that exactly one of the two is
        // raised, and once.
        Engine::Connection a = checker.ContinueLevelEvent.AddListener([&] { ++continued; });
        Engine::Connection b = checker.NewLevelEvent.AddListener([&] { ++fresh; });
        screen.Frames(2);
        EXPECT_EQ(c.continues ? 1 : 0, continued) << c.what;
        EXPECT_EQ(c.continues ? 0 : 1, fresh) << c.what;
    }
}

}  // namespace
}  // namespace Korvel::UI::Widgets
