// Each mutable kind the check must find, beside the immutable ones it must leave alone.
#include <atomic>
#include <string>

namespace Fixture {
namespace {

int g_count = 0;
const char* _name = "kept";
std::atomic<bool> ready{false};
thread_local int t_depth;
int g_listed = 1;
std::atomic<double (*)()> source{nullptr};

constexpr int LIMIT = 3;
const std::string TITLE = "fixed";
const char* const LABEL = "fixed";
extern char** environ;

}  // namespace

int Next() {
    static int calls = 0;
    static const int FIRST = 1;
    static constexpr int STEP = 2;
    return FIRST + STEP * ++calls + LIMIT;
}

}  // namespace Fixture
