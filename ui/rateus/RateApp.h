#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "ui/rateus/BaseComponentRule.h"

#include <string>
#include <vector>

namespace Korvel::Engine {
class LinkOpener;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::RateUs {

// The rate-us prompt. Open asks its rules in order and opens the prompt (OpenEvent, which the screen
// shows it on) only when none vetoes; an answer is told to every rule, so they can remember it, and
// "rate now" opens the game's store page. Every opening and answer is reported as a product event.
class RateApp : public Engine::Component {
public:
    static constexpr const char* STORE_DETAILS_LINK = "https://play.google.com/store/apps/details";
    static constexpr const char* DEFAULT_SHOWN_EVENT = "kv_rateus_shown";
    static constexpr const char* DEFAULT_ACCEPT_EVENT = "kv_rateus_accepted";
    static constexpr const char* DEFAULT_CLOSE_EVENT = "kv_rateus_postponed";

    struct Settings {
        std::string androidAppId;
        Widgets::Button* confirmButton = nullptr;
        Widgets::Button* cancelButton = nullptr;
        std::vector<Engine::ObjectRef<BaseComponentRule>> rules;
        std::string shownEventName = DEFAULT_SHOWN_EVENT;
        std::string acceptEventName = DEFAULT_ACCEPT_EVENT;
        std::string closeEventName = DEFAULT_CLOSE_EVENT;
    };

    explicit RateApp(Settings settings);

    Engine::Event<> OpenEvent;
    Engine::Event<> IsNotOpenedEvent;
    Engine::Event<bool> ResultEvent;

    void Constructor(Engine::LinkOpener& links) { _links = &links; }

    void Open();
    // true = rate now, false = not now.
    void OnResult(bool result);
    void OpenMarket();

    // The store page of an application identifier.
    static std::string StoreLink(std::string_view applicationId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _androidAppId;
    Engine::ObjectRef<Widgets::Button> _confirmButton;
    Engine::ObjectRef<Widgets::Button> _cancelButton;
    std::vector<Engine::ObjectRef<BaseComponentRule>> _rules;
    std::string _shownEventName;
    std::string _acceptEventName;
    std::string _closeEventName;
    Engine::Connection _confirmClick;
    Engine::Connection _cancelClick;
    Engine::LinkOpener* _links = nullptr;
};

}  // namespace Korvel::UI::RateUs
