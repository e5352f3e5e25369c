/*
 * Runs the rate-us prompt: Open asks the rules in order and raises either OpenEvent or
 * IsNotOpenedEvent, and a button click brings the answer to OnResult. An acceptance opens the
 * store page first; then every rule learns the answer, and listeners and analytics follow. Clicks
 * are heard only while the component is enabled.
 */
#include "ui/rateus/RateApp.h"

#include "analytics/events/ProductEventSystem.h"
#include "engine/device/LinkOpener.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/net/FormEncoding.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Format.h"
#include "ui/widgets/Button.h"

namespace Korvel::UI::RateUs {

namespace {
// "Korvel.UI.RateUs.DayRule", as the product's tools read the rule names.
std::string FullClassName(const BaseComponentRule& rule) {
    // typeid on the reference gives the rule's actual class, not the base.
    std::string name = Engine::TypeName(typeid(rule));
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}
}  // namespace

RateApp::RateApp(Settings settings)
    : _androidAppId(std::move(settings.androidAppId)),
      _confirmButton(settings.confirmButton),
      _cancelButton(settings.cancelButton),
      _rules(std::move(settings.rules)),
      _shownEventName(std::move(settings.shownEventName)),
      _acceptEventName(std::move(settings.acceptEventName)),
      _closeEventName(std::move(settings.closeEventName)) {}

void RateApp::OnEnable() {
    // Assigning a connection drops the one it held, so enabling twice never answers twice.
    if (_confirmButton)
        _confirmClick = _confirmButton->AfterAnimationClick.AddListener([this] { OnResult(true); });
    if (_cancelButton)
        _cancelClick = _cancelButton->AfterAnimationClick.AddListener([this] { OnResult(false); });
}

void RateApp::OnDisable() {
    _confirmClick.Disconnect();
    _cancelClick.Disconnect();
}

void RateApp::Open() {
    // The first veto ends the loop, so later rules are not asked. Order matters for rules that
    // change state in OnOpen, such as ProjectRule, which moves its reference level when it allows.
    for (const auto& entry : _rules) {
        BaseComponentRule* rule = entry.Get();
        if (!rule)
            continue;
        bool allows = rule->OnOpen();
        Engine::Log::Info(Engine::Format("{0} - {1}", FullClassName(*rule), allows), &GameObject());
        if (!allows) {
            IsNotOpenedEvent.Invoke();
            return;
        }
    }
    // Also reached with no rules at all.
    OpenEvent.Invoke();
    Analytics::ProductEventSystem::SendEvent(_shownEventName);
}

void RateApp::OnResult(bool result) {
    if (result)
        OpenMarket();
    // Includes rules that an earlier veto kept from being asked.
    for (const auto& entry : _rules) {
        if (BaseComponentRule* rule = entry.Get())
            rule->OnResult(result);
    }
    ResultEvent.Invoke(result);
    Analytics::ProductEventSystem::SendEvent(result ? _acceptEventName : _closeEventName);
}

std::string RateApp::StoreLink(std::string_view applicationId) {
    // Encoding keeps characters such as & in the id from breaking the query.
    return std::string(STORE_DETAILS_LINK) + "?id=" + Engine::UrlEncodeFormComponent(applicationId);
}

void RateApp::OpenMarket() {
    std::string link = StoreLink(_androidAppId);
    Engine::Log::Info("<b>[RateApp]</b> Link - " + link, &GameObject());
    // Without an opener only the page is skipped; OnResult still reports the answer.
    if (!_links) {
        Engine::Log::Error("<b>[RateApp]</b> No link opener was injected", &GameObject());
        return;
    }
    _links->Open(link);
}

}  // namespace Korvel::UI::RateUs
