/*
 * Compares and hashes text through one shared ASCII folding step, so texts that compare equal also
 * hash alike. Changing the folding for one alone would break hash containers that use both.
 */
#include "analytics/services/IgnoreCase.h"

#include <functional>
#include <string>

namespace Korvel::Analytics {
namespace {

char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Folding never changes the length, so texts of different sizes cannot match.
bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (Fold(left[i]) != Fold(right[i])) {
            return false;
        }
    }
    return true;
}

// Hashes a folded copy: "KV_Start" and "kv_start" give the same result.
std::size_t HashIgnoreCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = Fold(c);
    }
    return std::hash<std::string>{}(folded);
}

}  // namespace Korvel::Analytics
