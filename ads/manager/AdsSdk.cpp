/*
 * Holds the bridge and manager that the app installed, and falls back to an editor pair while none
 * is installed.
 */
#include "ads/manager/AdsSdk.h"

#include "ads/sdk/VexaEditor.h"
#include "ads/sdk/VexaManager.h"

namespace Korvel::Ads {
namespace {

// The manager is declared first because the bridge is constructed with a reference to it.
struct EditorSdk {
    VexaSdk::VexaManager manager;
    VexaSdk::VexaEditor bridge{manager};
};

// Built on the first request that finds nothing installed.
EditorSdk& Editor() {
    static EditorSdk editor;
    return editor;
}

VexaSdk::VexaBase* _bridge = nullptr;
VexaSdk::VexaManager* _manager = nullptr;

}  // namespace

void AdsSdk::Install(VexaSdk::VexaBase& bridge, VexaSdk::VexaManager& manager) {
    _bridge = &bridge;
    _manager = &manager;
}

void AdsSdk::Uninstall() {
    _bridge = nullptr;
    _manager = nullptr;
}

VexaSdk::VexaBase& AdsSdk::Bridge() {
    return _bridge != nullptr ? *_bridge : Editor().bridge;
}

VexaSdk::VexaManager& AdsSdk::Manager() {
    return _manager != nullptr ? *_manager : Editor().manager;
}

}  // namespace Korvel::Ads
