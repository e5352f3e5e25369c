#pragma once

#include "ui/popups/RewardedVideoPopup.h"

namespace Korvel::UI::Popup {

// An offer the screen opens itself (a control that asks for more help): accepting shows a rewarded
// video whose reward the screen binds to GetExtra; declining closes the offer.
class GetExtraPopup : public RewardedVideoPopup {
public:
    static constexpr const char* DEFAULT_REJECTED_EVENT = "kv_rewarded_rejected";

    GetExtraPopup() : RewardedVideoPopup("GetExtraPopup") {}

    Engine::Event<> Cancel;

    void Constructor(Game::Management::GameManager& manager) { SetManager(manager); }

    using RewardedVideoPopup::ClosePopup;
    // The answer controls: true shows the video, false declines.
    void ClosePopup(bool result);

    void SetRejectedEventName(std::string name) { _rejectedEventName = std::move(name); }

private:
    std::string _rejectedEventName = DEFAULT_REJECTED_EVENT;
};

}  // namespace Korvel::UI::Popup
