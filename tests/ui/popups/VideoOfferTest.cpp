/*
 * Runs a VideoOffer against the ad manager and counts its two outcomes, Rewarded and Unavailable.
 * The manager comes up when a test calls ads.Start, so the first test, which does not, covers the
 * case without one.
 */
#include "ui/popups/VideoOffer.h"

#include "support/LogCapture.h"
#include "ui/RewardedAds.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Popup {
namespace {

// The doubled claim's video offer against the real ad manager.
class VideoOfferTest : public ::testing::Test {
protected:
    VideoOfferTest() {
        offer = &Engine::GameObject::Create("ClaimX2").AddComponent<VideoOffer>();
        rewarded = offer->Rewarded.AddListener([this] { ++rewards; });
        unavailable = offer->Unavailable.AddListener([this] { ++refusals; });
    }

    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Testing::RewardedAds ads;
    Testing::HeadlessLoop loop;
    VideoOffer* offer = nullptr;
    int rewards = 0, refusals = 0;
    Engine::Connection rewarded, unavailable;
};

TEST_F(VideoOfferTest, WithoutAnAdManagerTheOfferIsRefusedAndNoneIsCreated) {
    offer->Show();
    EXPECT_EQ(1, refusals);
    EXPECT_EQ(nullptr, RewardedVideo::AdsManager());
}

TEST_F(VideoOfferTest, AVideoShownTwiceBeforeItsRewardRewardsOnce) {
    ads.Start(loop.driver);
    ads.SetVideoReady(false);
    offer->Show();
    EXPECT_EQ(1, refusals) << "no video ready";

    ads.SetVideoReady(true);
    // Two Show calls before a reward start two videos but leave one claim waiting: the first
    // Reward raises the count to 1, and the next finds no claim left to pay.
    offer->Show();
    offer->Show();
    EXPECT_EQ(2, ads.VideosShown());
    ads.Reward();
    EXPECT_EQ(1, rewards);
    ads.Reward();  // a later video of someone else's
    EXPECT_EQ(1, rewards);
}

}  // namespace
}  // namespace Korvel::UI::Popup
