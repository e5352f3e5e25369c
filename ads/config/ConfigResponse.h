/*
 * Holds the configuration answer as a tree that mirrors the JSON: ads, then android, then its
 * numbers and one set of ad units each for phone and tablet. FromAnswer() fills the tree through
 * the Read() method of each level that keeps values. Callers then walk down it through const
 * getters, which give no way to change a parsed response. Members() renders a level by calling the
 * levels below it.
 */
#pragma once

#include "ads/network/Response.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Ads {

class AnswerReader;

// The configuration document read as records: ad units per device kind, the delays and time-outs of the
// ad waterfalls, reload and logging switches. Only the ads SDK gives the values meaning.
class ConfigResponse final : public Response {
public:
    static constexpr const char* CLASS_NAME = "ConfigResponse";

    // The ad units for one kind of device. Platform holds two of these, filled by the same code
    // from different keys.
    class Device final : public Response {
    public:
        const std::string& BannerAdUnit() const { return banner_adunit; }
        const std::string& InterstitialAdUnit() const { return interstitial_adunit; }
        const std::string& RewardedAdUnit() const { return rewarded_adunit; }

        void Read(AnswerReader& reader);
        nlohmann::ordered_json Members() const override;

    private:
        std::string banner_adunit;
        std::string interstitial_adunit;
        std::string rewarded_adunit;
    };

    // The SDK's table of event tokens; the game reads none of it.
    class EventTokensMap final : public Response {
    public:
        nlohmann::ordered_json Members() const override { return nlohmann::ordered_json::object(); }
    };

    // The settings under the android key. Switches and delays alike are plain 32-bit integers, and
    // the getters return them as stored, with no conversion to bool or between units.
    class Platform final : public Response {
    public:
        std::int32_t ReloadInterstitialOnexpire() const { return reload_interstitial_onexpire; }
        std::int32_t ReloadRewardedOnexpire() const { return reload_rewarded_onexpire; }
        std::int32_t AmazonLimitRequest() const { return amazonLimitRequest; }
        // A reference into this record, so it must not outlive the ConfigResponse that holds it;
        // the same goes for the other getters that return references.
        const Device& Phone() const { return phone; }
        const Device& Tablet() const { return tablet; }
        std::int32_t Log() const { return log; }
        std::int32_t StateLog() const { return state_log; }
        std::int32_t BannerDelayLongwaterfall() const { return banner_delay_longwaterfall; }
        std::int32_t InterstitialDelayLongwaterfall() const { return interstitial_delay_longwaterfall; }
        std::int32_t RewardedDelayLongwaterfall() const { return rewarded_delay_longwaterfall; }
        std::int32_t BannerDelayLongrequest() const { return banner_delay_longrequest; }
        std::int32_t InterstitialDelayLongrequest() const { return interstitial_delay_longrequest; }
        std::int32_t RewardedDelayLongrequest() const { return rewarded_delay_longrequest; }
        std::int32_t BannerDelayLoad() const { return banner_delay_load; }
        std::int32_t BannerTimeShow() const { return banner_time_show; }
        std::int32_t DelayInterstitialInterstitial() const { return delay_interstitial_interstitial; }
        std::int32_t DelayRewardedInterstitial() const { return delay_rewarded_interstitial; }
        // The type needs its ConfigResponse:: prefix because this method has the same name and
        // hides the nested class inside Platform.
        const ConfigResponse::EventTokensMap& EventTokensMap() const { return event_tokens_map; }
        std::int32_t EnableAutoblocker() const { return enable_autoblocker; }

        void Read(AnswerReader& reader);
        nlohmann::ordered_json Members() const override;

    private:
        // The numbers start at 0 because the response is built before anything is read: a field
        // that no read writes holds a defined 0 and looks the same as one sent as 0.
        std::int32_t reload_interstitial_onexpire = 0;
        std::int32_t reload_rewarded_onexpire = 0;
        std::int32_t amazonLimitRequest = 0;
        Device phone;
        Device tablet;
        std::int32_t log = 0;
        std::int32_t state_log = 0;
        std::int32_t banner_delay_longwaterfall = 0;
        std::int32_t interstitial_delay_longwaterfall = 0;
        std::int32_t rewarded_delay_longwaterfall = 0;
        std::int32_t banner_delay_longrequest = 0;
        std::int32_t interstitial_delay_longrequest = 0;
        std::int32_t rewarded_delay_longrequest = 0;
        std::int32_t banner_delay_load = 0;
        std::int32_t banner_time_show = 0;
        std::int32_t delay_interstitial_interstitial = 0;
        std::int32_t delay_rewarded_interstitial = 0;
        ConfigResponse::EventTokensMap event_tokens_map;
        std::int32_t enable_autoblocker = 0;
    };

    // The level between the document and the platform settings, there to match the nesting of the
    // JSON.
    class AdsObject final : public Response {
    public:
        const Platform& Android() const { return android; }

        void Read(AnswerReader& reader);
        nlohmann::ordered_json Members() const override { return {{"android", android.Members()}}; }

    private:
        Platform android;
    };

    const AdsObject& Ads() const { return ads; }

    // Nothing, with the problem set, when the body is not such a document.
    static std::optional<ConfigResponse> FromAnswer(const std::string& body, std::string& problem);
    // The outermost level: the result has the form {"ads": {"android": {...}}}.
    nlohmann::ordered_json Members() const override { return {{"ads", ads.Members()}}; }

private:
    AdsObject ads;
};

}  // namespace Korvel::Ads
