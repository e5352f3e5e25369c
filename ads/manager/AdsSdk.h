#pragma once

namespace VexaSdk {
class VexaBase;
class VexaManager;
}  // namespace VexaSdk

namespace Korvel::Ads {

// The ads SDK's bridge and message receiver that the ad manager's wrapper talks through: the desktop
// simulator or the editor bridge on desktop builds (chosen with --ads=simulator|editor), the Android
// bridge on Android. The app installs them and keeps them alive until the frame loop is gone (the
// manager's wrapper uses them to the end); until it does, an editor bridge is used.
class AdsSdk {
public:
    static void Install(VexaSdk::VexaBase& bridge, VexaSdk::VexaManager& manager);
    // Back to the editor bridge.
    static void Uninstall();

    static VexaSdk::VexaBase& Bridge();
    static VexaSdk::VexaManager& Manager();
};

}  // namespace Korvel::Ads
