#include "ads/network/Response.h"

namespace Korvel::Ads {

std::string Response::ToJson() const {
    // Server texts need not be valid UTF-8; the log line must still be written.
    return Members().dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Korvel::Ads
