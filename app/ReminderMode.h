#pragma once

#include <string>
#include <vector>

namespace Korvel::App {

// What a reminder timer runs (--show-reminder ID): no window and no scene, only the stored reminder shown
// through the desktop's notification service. A click on it (its default action) opens the game with
// --from-notification ID and the run's other options; a reminder cancelled in the meantime shows nothing.
class ReminderMode {
public:
    static constexpr const char* ACTION = "Play";

    // arguments: the run's options, which the opened game gets as well. The exit code of the run.
    static int Run(int id, const std::string& dataDir, const std::vector<std::string>& arguments);
};

}  // namespace Korvel::App
