#pragma once

#include "notifications/components/NotificationComponent.h"

namespace Korvel::Engine {
class Localization;
}

namespace Korvel::Notifications {

// A notification component whose title and text are localization terms: they read as the current
// language's translation (right-to-left text fixed for display), or as the term itself when there is
// none.
class LocalizeNotificationComponent : public NotificationComponent {
public:
    using NotificationComponent::NotificationComponent;

    // Without a localization the terms are shown as they are.
    void Constructor(const Engine::Localization* localization) { _localization = localization; }

    std::string Title() const override { return Localize(TitleField()); }
    std::string Text() const override { return Localize(TextField()); }

private:
    std::string Localize(const std::string& term) const;

    const Engine::Localization* _localization = nullptr;
};

}  // namespace Korvel::Notifications
