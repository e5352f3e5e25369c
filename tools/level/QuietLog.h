#pragma once

#include <memory>
#include <ostream>

namespace Korvel::Tools::Level {

// While the bot plays, the game's info lines (a few per merge) are left out; its warnings and errors
// still reach the user on `err`, without markup. The console sink is back once this goes.
class QuietLog {
public:
    explicit QuietLog(std::ostream& err);
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    class WarningSink;
    std::shared_ptr<WarningSink> _sink;
};

}  // namespace Korvel::Tools::Level
