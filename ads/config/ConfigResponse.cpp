/*
 * Turns the configuration body into nested records and back into JSON. FromAnswer() parses the
 * text, then the Read() methods descend from ads to android to phone and tablet, each taking its
 * own keys from the reader it is given. The outer reader is checked once at the end, and a
 * response is returned only if it reports no problem. The Members() methods rebuild the same
 * nesting under the same keys.
 */
#include "ads/config/ConfigResponse.h"

#include "ads/network/AnswerReader.h"

namespace Korvel::Ads {

// Each key is spelled here and again in Members(); a rename must touch both, or the output no
// longer matches the document.
void ConfigResponse::Device::Read(AnswerReader& reader) {
    reader.Read("banner_adunit", banner_adunit);
    reader.Read("interstitial_adunit", interstitial_adunit);
    reader.Read("rewarded_adunit", rewarded_adunit);
}

nlohmann::ordered_json ConfigResponse::Device::Members() const {
    return {{"banner_adunit", banner_adunit},
            {"interstitial_adunit", interstitial_adunit},
            {"rewarded_adunit", rewarded_adunit}};
}

void ConfigResponse::Platform::Read(AnswerReader& reader) {
    reader.Read("reload_interstitial_onexpire", reload_interstitial_onexpire);
    reader.Read("reload_rewarded_onexpire", reload_rewarded_onexpire);
    reader.Read("amazonLimitRequest", amazonLimitRequest);
    // Phone and tablet have the same shape, so both go through Device::Read(), each with the
    // reader passed to its callback.
    reader.Object("phone", [this](AnswerReader& nested) { phone.Read(nested); });
    reader.Object("tablet", [this](AnswerReader& nested) { tablet.Read(nested); });
    reader.Read("log", log);
    reader.Read("state_log", state_log);
    reader.Read("banner_delay_longwaterfall", banner_delay_longwaterfall);
    reader.Read("interstitial_delay_longwaterfall", interstitial_delay_longwaterfall);
    reader.Read("rewarded_delay_longwaterfall", rewarded_delay_longwaterfall);
    reader.Read("banner_delay_longrequest", banner_delay_longrequest);
    reader.Read("interstitial_delay_longrequest", interstitial_delay_longrequest);
    reader.Read("rewarded_delay_longrequest", rewarded_delay_longrequest);
    reader.Read("banner_delay_load", banner_delay_load);
    reader.Read("banner_time_show", banner_time_show);
    reader.Read("delay_interstitial_interstitial", delay_interstitial_interstitial);
    reader.Read("delay_rewarded_interstitial", delay_rewarded_interstitial);
    // The callback takes nothing from the table, so Members() writes an empty object for it
    // whatever the server sent.
    reader.Object("event_tokens_map", [](AnswerReader&) {});
    reader.Read("enable_autoblocker", enable_autoblocker);
}

// ordered_json keeps the order written here; phone, tablet and the token table are added as
// sub-objects by their own Members().
nlohmann::ordered_json ConfigResponse::Platform::Members() const {
    return {{"reload_interstitial_onexpire", reload_interstitial_onexpire},
            {"reload_rewarded_onexpire", reload_rewarded_onexpire},
            {"amazonLimitRequest", amazonLimitRequest},
            {"phone", phone.Members()},
            {"tablet", tablet.Members()},
            {"log", log},
            {"state_log", state_log},
            {"banner_delay_longwaterfall", banner_delay_longwaterfall},
            {"interstitial_delay_longwaterfall", interstitial_delay_longwaterfall},
            {"rewarded_delay_longwaterfall", rewarded_delay_longwaterfall},
            {"banner_delay_longrequest", banner_delay_longrequest},
            {"interstitial_delay_longrequest", interstitial_delay_longrequest},
            {"rewarded_delay_longrequest", rewarded_delay_longrequest},
            {"banner_delay_load", banner_delay_load},
            {"banner_time_show", banner_time_show},
            {"delay_interstitial_interstitial", delay_interstitial_interstitial},
            {"delay_rewarded_interstitial", delay_rewarded_interstitial},
            {"event_tokens_map", event_tokens_map.Members()},
            {"enable_autoblocker", enable_autoblocker}};
}

// Only the android key is read from ads; anything beside it is ignored.
void ConfigResponse::AdsObject::Read(AnswerReader& reader) {
    reader.Object("android", [this](AnswerReader& nested) { android.Read(nested); });
}

std::optional<ConfigResponse> ConfigResponse::FromAnswer(const std::string& body, std::string& problem) {
    const std::optional<nlohmann::json> document = AnswerReader::ParseObject(body, problem);
    if (!document) {
        return std::nullopt;
    }
    ConfigResponse response;
    AnswerReader reader(*document);
    reader.Object("ads", [&response](AnswerReader& nested) { response.ads.Read(nested); });
    // The partly filled response is dropped here and the reader's text goes out through problem.
    // The earlier exit needs no such copy, because ParseObject() was handed problem itself.
    if (!reader.Ok()) {
        problem = reader.Problem();
        return std::nullopt;
    }
    return response;
}

}  // namespace Korvel::Ads
