#pragma once

#include <chrono>
#include <string>

namespace Korvel::Notifications {

// Shows one reminder through the freedesktop notification service on a D-Bus session bus and waits for
// the player's answer: its default action ("Play") or its closing.
class FreedesktopNotifier {
public:
    enum class Answer { Opened, Dismissed, NoAnswer, NoService };

    static constexpr const char* APP_NAME = "Korvel Pairs";
    static constexpr const char* ICON = "korvel-pairs";

    // address: the bus to use; empty: the session bus of the environment.
    explicit FreedesktopNotifier(std::string address = {}) : _address(std::move(address)) {}

    // NoService, logged, when there is no bus or no notification service on it; NoAnswer when the limit
    // passes first.
    Answer Show(const std::string& title, const std::string& text, const std::string& action,
                std::chrono::milliseconds limit) const;

private:
    std::string _address;
};

}  // namespace Korvel::Notifications
