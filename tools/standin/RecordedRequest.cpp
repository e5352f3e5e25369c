/*
 * Looks up a header of a recorded request through the shared FindHeader search.
 */
#include "tools/standin/RecordedRequest.h"

#include "tools/standin/HttpWire.h"

namespace Korvel::Tools::Standin {

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

}  // namespace Korvel::Tools::Standin
