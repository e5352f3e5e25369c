/*
 * Checks that the bomb tutorial's popup opens once and that a stored flag remembers it. Each play
 * is a fresh clone of one asset, so what carries over from play to play is the stored setting.
 * Further cases leave out the popup and change the key the flag is stored under.
 */
#include "game/features/BombTutorialFeature.h"

#include "engine/settings/StoredSettings.h"
#include "game/features/FeatureTestSupport.h"

#include <gtest/gtest.h>

namespace Korvel::Game::Features {
namespace {

using Engine::StoredSettings;

class CountingPopup final : public IBombTutorialPopup {
public:
    void ShowPopup() override { ++shown; }
    int shown = 0;
};

class BombTutorialFeatureTest : public testing::Test {
protected:
    // A fresh play: the clone of the level's feature, injected with the popup.
    std::unique_ptr<IFeature> Play(IBombTutorialPopup* popup) {
        std::unique_ptr<IFeature> play = _asset.feature->Clone();
        // The popup is passed by hand instead of through a container, so that a test can also pass
        // null.
        dynamic_cast<BombTutorialFeature&>(*play).Constructor(popup);
        return play;
    }

    Testing::StoredSettingsFolder _settings;
    Testing::HeadlessLoop _loop;
    Testing::ReadFeature _asset{R"({"type": "BombTutorialFeature"})"};
};

TEST_F(BombTutorialFeatureTest, OpensThePopupOnceAtTheStartOfTheFirstPlayOnly) {
    CountingPopup popup;
    auto first = Play(&popup);
    EXPECT_EQ(0, _loop.RunToEnd(first->Append()));  // it does not wait for the popup
    EXPECT_EQ(1, popup.shown);
    EXPECT_EQ(1, StoredSettings::GetInt("bomb_tutorial_showed"));

    // After every merge of the same play, and in later plays and runs: nothing more.
    EXPECT_EQ(0, _loop.RunToEnd(first->Append()));
    // After the restart a new clone must find the flag in the stored settings; nothing in the
    // first play can tell it.
    _settings.Restart();
    auto second = Play(&popup);
    EXPECT_EQ(0, _loop.RunToEnd(second->Append()));
    EXPECT_EQ(1, popup.shown);
}

TEST_F(BombTutorialFeatureTest, WithoutAPopupTheFlagIsStillRecorded) {
    auto play = Play(nullptr);
    EXPECT_EQ(0, _loop.RunToEnd(play->Append()));
    EXPECT_EQ(1, StoredSettings::GetInt("bomb_tutorial_showed"));
}

TEST(BombTutorialFeatureAsset, ReadsItsKeyAndRefusesAnEmptyOne) {
    const Testing::ReadFeature custom(R"({"type": "BombTutorialFeature", "prefsProperty": "seen_bombs"})");
    ASSERT_TRUE(custom.problems.empty());
    EXPECT_EQ("seen_bombs", custom.As<BombTutorialFeature>().PrefsProperty());

    const Testing::ReadFeature empty(R"({"type": "BombTutorialFeature", "prefsProperty": ""})");
    ASSERT_EQ(1u, empty.problems.size());
    EXPECT_EQ("features[0].prefsProperty", empty.problems[0].path);
    // The refused empty key leaves the default in place, so the feature still has a key to store
    // its flag under.
    EXPECT_EQ("bomb_tutorial_showed", empty.As<BombTutorialFeature>().PrefsProperty());
}

}  // namespace
}  // namespace Korvel::Game::Features
