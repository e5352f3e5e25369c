#pragma once

#include "core/lifetime/SingletonBehaviour.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/Event.h"

namespace Korvel::Ads {

// Owns the stored consent flags and the two exchanges with the consent server: the install report,
// which says whether the CCPA and the GDPR apply to the device, and the confirmation of a granted
// consent. Its events open and close the data-protection popup; they are connected in the scene.
class ConsentManager final : public Core::SingletonBehaviour<ConsentManager> {
public:
    static constexpr const char* FULL_NAME = "Korvel.Ads.ConsentManager";
    static constexpr const char* SHORT_NAME = "ConsentManager";
    static constexpr const char* CCPA_APPLIED_KEY = "ccpaAplied";
    static constexpr const char* GDPR_APPLIED_KEY = "gdprAplied";
    static constexpr const char* CONSENT_CONFIRMED_KEY = "consent_confirm";
    static constexpr const char* CONSENT_WAS_LOADED_KEY = "consent_was_loaded";
    static constexpr const char* CONSENT_WAS_SHOWED = "kv_consent_shown";

    // Stored as 1 and 0; true only for a stored 1.
    bool CcpaApplied() const { return Read(CCPA_APPLIED_KEY); }
    void SetCcpaApplied(bool value) { Write(CCPA_APPLIED_KEY, value); }
    bool GdprApplied() const { return Read(GDPR_APPLIED_KEY); }
    void SetGdprApplied(bool value) { Write(GDPR_APPLIED_KEY, value); }
    // Final: once set, the popup never opens again.
    bool IsConsentConfirmed() const { return Read(CONSENT_CONFIRMED_KEY); }
    void SetIsConsentConfirmed(bool value) { Write(CONSENT_CONFIRMED_KEY, value); }
    // The consent server has answered an install report.
    bool IsConsentWasLoaded() const { return Read(CONSENT_WAS_LOADED_KEY); }
    void SetIsConsentWasLoaded(bool value) { Write(CONSENT_WAS_LOADED_KEY, value); }
    // The popup has been opened at least once.
    bool IsConsentWasShowed() const { return Read(CONSENT_WAS_SHOWED); }
    void SetIsConsentWasShowed(bool value) { Write(CONSENT_WAS_SHOWED, value); }

    static bool IsNetworkReachable();

    // Reports the installation, every time.
    Engine::Routine SendNewInstall();
    // Reports the installation while the server has never answered.
    Engine::Routine LoadConsent();
    // The install exchange: stores the flags the server answers.
    Engine::Routine GetConsent();

    // Opens the popup and remembers that it was shown.
    void ShowConsentDialog();
    // The popup's accept: starts GrantForConsent, unless a confirmation is already under way (one at a
    // time: a second press must not post it again).
    void GrantConsent();
    bool IsConfirming() const;
    // Confirms to the server (when online) and records the consent; raises ConsentAccepted.
    Engine::Routine GrantForConsent();

    Engine::Event<>& ShowConsent() { return _showConsent; }
    Engine::Event<>& HideConsent() { return _hideConsent; }
    Engine::Event<>& ConsentAccepted() { return _consentAccepted; }

private:
    static bool Read(const char* key);
    static void Write(const char* key, bool value);

    Engine::RoutineHandle _confirming;
    Engine::Event<> _showConsent;
    Engine::Event<> _hideConsent;
    Engine::Event<> _consentAccepted;
};

}  // namespace Korvel::Ads
