#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"
#include "ui/popups/RewardedVideo.h"

namespace Korvel::UI::Popup {

// A control's rewarded video (the victory popup's doubled claim): Show plays one, Rewarded follows its
// reward, Unavailable a refusal.
class VideoOffer : public Engine::Component {
public:
    Engine::Event<> Rewarded;
    Engine::Event<> Unavailable;

    void Show();

private:
    RewardedVideo _video;
};

}  // namespace Korvel::UI::Popup
