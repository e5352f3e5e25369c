#pragma once

namespace Korvel::Engine {
class Transform;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

class VideoOffer;
class VictoryPopup;

// The result screen in the game's look: 🏆, the praise, the score, the time bonus and the total, the
// progress bar with a marker per reward and the counts of the earned rewards, the doubled claim behind
// a rewarded video and the next-level control. The bands come from the "congratulations" asset.
//
// The scene connects the popup's ClaimRewards to the level progression's LevelCompleted and its
// ClaimX2Rewards to ClaimRewards, and loads the next level from `next`.
struct VictoryPopupView {
    static constexpr int REWARD_SLOTS = 3;

    VictoryPopup* popup = nullptr;
    Widgets::Button* claimX2 = nullptr;
    Widgets::Button* next = nullptr;
    VideoOffer* offer = nullptr;

    static VictoryPopupView Create(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Popup
