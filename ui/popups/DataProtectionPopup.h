#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "ui/popups/BasePopup.h"

#include <string>

namespace Korvel::Engine {
class LinkOpener;
class Text;
}  // namespace Korvel::Engine
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

// The popup's controls; any of them may be missing.
struct DataProtectionControls {
    Widgets::Button* accept = nullptr;
    Widgets::Button* privacyPolicy = nullptr;
    Widgets::Button* termsOfUse = nullptr;
    Engine::Text* acceptLabel = nullptr;  // the accept control's caption
};

// The screen on which the player accepts the privacy terms: it links to the privacy policy and the
// terms of use and reports the acceptance (Accept). It knows nothing of consent; the consent flow opens
// and closes it and listens to Accept. It does not pause the game. Once accepted it waits (the
// acceptance is being confirmed, which takes a server's answer): the accept control is disabled, dimmed and
// reads WAITING_TERM, and further presses do nothing, until SetWaiting(false).
class DataProtectionPopup : public BasePopup {
public:
    // The studio's pages, build settings (the CMake cache variables of the same names).
    static constexpr const char* DEFAULT_PRIVACY_POLICY_URL = KORVEL_PRIVACY_POLICY_URL;
    static constexpr const char* DEFAULT_TERMS_OF_USE_URL = KORVEL_TERMS_OF_USE_URL;

    using Controls = DataProtectionControls;
    static constexpr const char* WAITING_TERM = "consent_confirming";
    static constexpr float WAITING_ALPHA = 0.6f;

    explicit DataProtectionPopup(Controls controls = {},
                                 std::string privacyPolicyUrl = DEFAULT_PRIVACY_POLICY_URL,
                                 std::string termsOfUseUrl = DEFAULT_TERMS_OF_USE_URL);

    Engine::Event<> Accept;

    void Constructor(Engine::LinkOpener& links) { _links = &links; }

    void OnAcceptButtonClick();
    void SetWaiting(bool waiting);
    bool IsWaiting() const { return _waiting; }
    void OnPrivacyPolicyButtonClick();
    void OnTermsOfUseButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenLink(const std::string& url);

    std::string _privacyPolicyUrl;
    std::string _termsOfUseUrl;
    Engine::ObjectRef<Widgets::Button> _acceptButton;
    Engine::ObjectRef<Engine::Text> _acceptLabel;
    std::string _acceptTerm;
    bool _waiting = false;
    Engine::ObjectRef<Widgets::Button> _privacyPolicyButton;
    Engine::ObjectRef<Widgets::Button> _termsOfUseButton;
    Engine::Connection _acceptClick;
    Engine::Connection _privacyPolicyClick;
    Engine::Connection _termsOfUseClick;
    Engine::LinkOpener* _links = nullptr;
};

}  // namespace Korvel::UI::Popup
