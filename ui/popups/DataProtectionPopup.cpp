/*
 * Runs a screen with an accept control and two link controls, whose clicks are connected in
 * OnEnable and disconnected in OnDisable. Accepting enters the waiting state and raises Accept;
 * the listener's side later calls SetWaiting(false) to make the control usable again. The links go
 * through the injected LinkOpener.
 */
#include "ui/popups/DataProtectionPopup.h"

#include "engine/device/LinkOpener.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Button.h"

namespace Korvel::UI::Popup {

// The caption's term is remembered here so that SetWaiting(false) can put it back; a term set on
// the label later is not picked up.
DataProtectionPopup::DataProtectionPopup(Controls controls, std::string privacyPolicyUrl,
                                         std::string termsOfUseUrl)
    : _privacyPolicyUrl(std::move(privacyPolicyUrl)),
      _termsOfUseUrl(std::move(termsOfUseUrl)),
      _acceptButton(controls.accept),
      _acceptLabel(controls.acceptLabel),
      _acceptTerm(controls.acceptLabel ? controls.acceptLabel->TermKey() : std::string()),
      _privacyPolicyButton(controls.privacyPolicy),
      _termsOfUseButton(controls.termsOfUse) {}

void DataProtectionPopup::OnEnable() {
    // Assigning a connection drops the one it held, so enabling twice never listens twice.
    if (_acceptButton)
        _acceptClick = _acceptButton->AfterAnimationClick.AddListener([this] { OnAcceptButtonClick(); });
    if (_privacyPolicyButton)
        _privacyPolicyClick =
            _privacyPolicyButton->AfterAnimationClick.AddListener([this] { OnPrivacyPolicyButtonClick(); });
    if (_termsOfUseButton)
        _termsOfUseClick =
            _termsOfUseButton->AfterAnimationClick.AddListener([this] { OnTermsOfUseButtonClick(); });
}

// Leaves _waiting alone, so a popup disabled while waiting is still waiting when it is enabled
// again.
void DataProtectionPopup::OnDisable() {
    _acceptClick.Disconnect();
    _privacyPolicyClick.Disconnect();
    _termsOfUseClick.Disconnect();
}

void DataProtectionPopup::OnAcceptButtonClick() {
    if (_waiting)
        return;
    // Comes before Accept is raised, so that a listener that answers at once with
    // SetWaiting(false) has the last word. In the other order the popup would stay waiting.
    SetWaiting(true);
    if (Accept.HasListeners())
        Accept.Invoke();
}

void DataProtectionPopup::SetWaiting(bool waiting) {
    _waiting = waiting;
    if (_acceptButton) {
        _acceptButton->SetInteractable(!waiting);
        // Dimmed while waiting, so that the control plainly does not take another press.
        Engine::GameObject& control = _acceptButton->GameObject();
        auto* group = control.GetComponent<Engine::CanvasGroup>();
        // The group is added on the first call and reused afterwards.
        if (!group)
            group = &control.AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(waiting ? WAITING_ALPHA : 1.0f);
    }
    if (_acceptLabel)
        _acceptLabel->SetTermKey(waiting ? WAITING_TERM : _acceptTerm);
}

void DataProtectionPopup::OnPrivacyPolicyButtonClick() {
    OpenLink(_privacyPolicyUrl);
}

void DataProtectionPopup::OnTermsOfUseButtonClick() {
    OpenLink(_termsOfUseUrl);
}

void DataProtectionPopup::OpenLink(const std::string& url) {
    if (!_links) {
        Engine::Log::Error("<b>[DataProtectionPopup]:</b> No link opener was injected", &GameObject());
        return;
    }
    _links->Open(url);
}

}  // namespace Korvel::UI::Popup
