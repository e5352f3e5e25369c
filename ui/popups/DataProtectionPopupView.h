#pragma once

namespace Korvel::Engine {
class Transform;
}

namespace Korvel::UI::Popup {

class DataProtectionPopup;

// The privacy screen in the game's look: 🔒, a short explanation, the two page links and the accept
// control, wired to a DataProtectionPopup on the popup's root.
struct DataProtectionPopupView {
    DataProtectionPopup* popup = nullptr;

    static DataProtectionPopupView Create(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Popup
