/*
 * Collects the ad objects that exist in the running game and offers them to a scene's container.
 */
#include "app/AdsSingletons.h"

#include "ads/consent/ConsentManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"

namespace Korvel::App {

AdsSingletons AdsSingletons::Find() {
    return {Engine::Object::FindObjectOfType<Ads::AdsManager>(),
            Engine::Object::FindObjectOfType<Ads::AdsTimer>(),
            Engine::Object::FindObjectOfType<Ads::ConsentManager>()};
}

void AdsSingletons::BindTo(Engine::Container& container) const {
    // BindInstance is given a reference, so each pointer is checked before it is dereferenced; an
    // absent object simply gets no binding.
    if (manager != nullptr)
        container.BindInstance(*manager);
    if (timer != nullptr)
        container.BindInstance(*timer);
    if (consent != nullptr)
        container.BindInstance(*consent);
}

}  // namespace Korvel::App
