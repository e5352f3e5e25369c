#pragma once

#include <string>

namespace Korvel::Engine {
class Transform;
}
namespace Korvel::UI::Popup {
class BasePopup;
}

namespace Korvel::UI::RateUs {

class RateApp;

// The rate-us prompt in the game's look: ⭐, five stars, a line on why it matters, rate now and not
// now. It carries the five rules in the order: rated already, not-now count, day, session, levels;
// the prompt shows itself when RateApp opens and closes on the answer. The screen calls
// prompt->Open() where it wants to ask (when a victory shows, say).
struct RateUsView {
    RateApp* prompt = nullptr;
    Popup::BasePopup* popup = nullptr;

    static RateUsView Create(Engine::Transform& canvas, std::string androidAppId);
};

}  // namespace Korvel::UI::RateUs
