#pragma once

namespace Korvel::Ads {
class AdsManager;
class AdsTimer;
class ConsentManager;
}  // namespace Korvel::Ads
namespace Korvel::Engine {
class Container;
}

namespace Korvel::App {

// The run's advertising singletons, found once by a scene's builder and handed to the components that
// use them, so that the game's and the screens' code never looks them up; all null in a run without ads.
// Finding never makes one: only the ads start-up does.
struct AdsSingletons {
    Ads::AdsManager* manager = nullptr;
    Ads::AdsTimer* timer = nullptr;
    Ads::ConsentManager* consent = nullptr;

    static AdsSingletons Find();
    // Binds those there are, for the scene's Constructor parameters that take them.
    void BindTo(Engine::Container& container) const;
};

}  // namespace Korvel::App
