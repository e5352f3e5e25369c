#pragma once

#include "engine/objects/Component.h"
#include "notifications/scheduling/Notification.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Notifications {

// Schedules and cancels one reminder with texts of its own (empty: the reminder asset's).
class NotificationComponent : public Engine::Component {
public:
    struct Settings {
        std::shared_ptr<const Notification> notification{};
        std::string title{};
        std::string text{};
        std::string intentData{};
    };

    NotificationComponent() = default;
    explicit NotificationComponent(Settings settings);

    virtual std::string Title() const { return _title; }
    virtual void SetTitle(std::string title) { _title = std::move(title); }
    virtual std::string Text() const { return _text; }
    virtual void SetText(std::string text) { _text = std::move(text); }
    virtual std::string IntentData() const { return _intentData; }
    virtual void SetIntentData(std::string intentData) { _intentData = std::move(intentData); }

    // With the component's texts; NOT_SCHEDULED (with a warning) when it has no reminder.
    std::int32_t Schedule();
    std::int32_t Schedule(const std::string& title, const std::string& text, const std::string& intentData);
    void Cancel();

protected:
    const std::string& TitleField() const { return _title; }
    const std::string& TextField() const { return _text; }

private:
    std::shared_ptr<const Notification> _notification;
    std::string _title;
    std::string _text;
    std::string _intentData;
};

}  // namespace Korvel::Notifications
