#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"

#include <string>

namespace Korvel::Ads {

// Shows the bottom banner when its scene starts, for players past the first level and only with a
// network; without one it hides a banner that is showing.
class Banner final : public Engine::Component {
public:
    // The stored level number by default: no banner before the first level is done.
    std::string _prefsProperty = "Level_Number";

    void ShowBanner();
    void HideBanner();

    Engine::Event<>& BannerIsShown() { return _bannerIsShown; }
    Engine::Event<>& BannerIsHidden() { return _bannerIsHidden; }

protected:
    // Runs ShowBanner.
    void Start() override { ShowBanner(); }

private:
    Engine::Event<> _bannerIsShown;
    Engine::Event<> _bannerIsHidden;
};

}  // namespace Korvel::Ads
