/*
 * Makes a random UUID in the constructor and keeps its text, which each later read returns
 * unchanged.
 */
#include "analytics/parameters/SessionIdParameter.h"

#include <uuid/uuid.h>

namespace Korvel::Analytics {

SessionIdParameter::SessionIdParameter() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters of UUID text plus the terminating null that uuid_unparse_lower writes.
    char text[37];
    uuid_unparse_lower(id, text);
    _uuid = text;
}

}  // namespace Korvel::Analytics
