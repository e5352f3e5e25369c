/*
 * Hands out the bridge and message receiver as one pair held by the current world, without owning
 * an installed pair. AdsManager's wrapper factory asks for them when the SDK is started, so an
 * Install has to come before that to reach the wrapper.
 */
#include "ads/manager/AdsSdk.h"

#include "ads/sdk/VexaEditor.h"
#include "ads/sdk/VexaManager.h"
#include "engine/world/World.h"

namespace Korvel::Ads {
namespace {

struct EditorSdk {
    VexaSdk::VexaManager manager;
    // Declared after the manager it is built on, so it is also destroyed before it.
    VexaSdk::VexaEditor bridge{manager};
};

// The installed bridge, or the editor's made on first use; kept by the current world.
struct Installed {
    VexaSdk::VexaBase* bridge = nullptr;
    VexaSdk::VexaManager* manager = nullptr;
};

EditorSdk& Editor() {
    struct Slot {
        EditorSdk editor;
    };
    return Engine::World::Current().Get<Slot>().editor;
}

Installed& Current() {
    return Engine::World::Current().Get<Installed>();
}

}  // namespace

void AdsSdk::Install(VexaSdk::VexaBase& bridge, VexaSdk::VexaManager& manager) {
    Current() = {&bridge, &manager};
}

void AdsSdk::Uninstall() {
    Current() = {};
}

VexaSdk::VexaBase& AdsSdk::Bridge() {
    VexaSdk::VexaBase* bridge = Current().bridge;
    return bridge != nullptr ? *bridge : Editor().bridge;
}

VexaSdk::VexaManager& AdsSdk::Manager() {
    VexaSdk::VexaManager* manager = Current().manager;
    return manager != nullptr ? *manager : Editor().manager;
}

}  // namespace Korvel::Ads
