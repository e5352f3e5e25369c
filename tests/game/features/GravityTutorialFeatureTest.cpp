/*
 * Checks that the gravity tutorial opens its popup once for each kind of explanation and remembers
 * this in the stored settings. Each play is a fresh clone given a recording popup, or none, and
 * its routine is run on a headless loop. The plain and the turning feature store separate flags,
 * and those flags, not the clones, carry the memory from one play to the next.
 */
#include "game/features/GravityTutorialFeature.h"

#include "engine/settings/StoredSettings.h"
#include "game/features/FeatureTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Game::Features {
namespace {

using Engine::StoredSettings;

class RecordingPopup final : public IGravityTutorialPopup {
public:
    void Explain(bool turning) override { explained.push_back(turning); }
    // One entry for each opening, in order: false for the plain explanation, true for the turning
    // one.
    std::vector<bool> explained;
};

class GravityTutorialFeatureTest : public testing::Test {
protected:
    // A fresh play of a level with the feature as written, injected with the popup.
    std::unique_ptr<IFeature> Play(const Testing::ReadFeature& asset, IGravityTutorialPopup* popup) {
        // Constructor is called by hand, without a container, so that a test can also pass a null
        // popup.
        std::unique_ptr<IFeature> play = asset.feature->Clone();
        dynamic_cast<GravityTutorialFeature&>(*play).Constructor(popup);
        return play;
    }

    // Declared before the loop, so the settings folder is in place first and goes away last.
    Testing::StoredSettingsFolder _settings;
    Testing::HeadlessLoop _loop;
    Testing::ReadFeature _plain{R"({"type": "GravityTutorialFeature"})"};
    Testing::ReadFeature _turning{R"({"type": "GravityTutorialFeature", "turning": true})"};
};

TEST_F(GravityTutorialFeatureTest, EachExplanationOpensOnceAtTheStartOfItsFirstPlay) {
    RecordingPopup popup;
    // The clone is a temporary that lives until the whole expression ends, so the feature outlasts
    // the routine running on it.
    EXPECT_EQ(0, _loop.RunToEnd(Play(_plain, &popup)->Append()));  // it does not wait for the popup
    EXPECT_EQ(std::vector<bool>{false}, popup.explained);
    EXPECT_EQ(1, StoredSettings::GetInt("gravity_tutorial_showed"));

    // The turning explanation has its own flag; neither opens again, in this run or the next.
    EXPECT_EQ(0, _loop.RunToEnd(Play(_turning, &popup)->Append()));
    EXPECT_EQ((std::vector<bool>{false, true}), popup.explained);
    EXPECT_EQ(1, StoredSettings::GetInt("turning_gravity_tutorial_showed"));
    _settings.Restart();
    for (const Testing::ReadFeature* asset : {&_plain, &_turning})
        EXPECT_EQ(0, _loop.RunToEnd(Play(*asset, &popup)->Append()));
    // Still the two openings from before the restart: playing both assets again added none.
    EXPECT_EQ(2u, popup.explained.size());
}

TEST_F(GravityTutorialFeatureTest, WithoutAPopupTheFlagIsStillRecorded) {
    EXPECT_EQ(0, _loop.RunToEnd(Play(_turning, nullptr)->Append()));
    EXPECT_EQ(1, StoredSettings::GetInt("turning_gravity_tutorial_showed"));
    // Only the turning flag was written; the plain one still gives the default of 0 passed here.
    EXPECT_EQ(0, StoredSettings::GetInt("gravity_tutorial_showed", 0));
}

TEST(GravityTutorialFeatureAsset, ReadsItsMembersAndRefusesBadOnes) {
    const Testing::ReadFeature custom(
        R"({"type": "GravityTutorialFeature", "turning": true, "prefsProperty": "seen_turns"})");
    ASSERT_TRUE(custom.problems.empty());
    EXPECT_TRUE(custom.As<GravityTutorialFeature>().Turning());
    EXPECT_EQ("seen_turns", custom.As<GravityTutorialFeature>().PrefsProperty());

    const struct {
        const char* text;
        const char* path;
    } bad[] = {
        {R"({"type": "GravityTutorialFeature", "prefsProperty": ""})", "features[0].prefsProperty"},
        {R"({"type": "GravityTutorialFeature", "turning": "yes"})", "features[0].turning"},
    };
    for (const auto& c : bad) {
        const Testing::ReadFeature read(c.text);
        ASSERT_EQ(1u, read.problems.size()) << c.text;
        EXPECT_EQ(c.path, read.problems[0].path);
        // Both cases keep the plain key. Had "yes" been taken as true, the key would be the
        // turning one.
        EXPECT_EQ("gravity_tutorial_showed", read.As<GravityTutorialFeature>().PrefsProperty()) << c.text;
    }
}

}  // namespace
}  // namespace Korvel::Game::Features
