/*
 * Checks the JSON text written by a device record and by the record that extends it with two
 * privacy flags. The raw text is compared where member order and compactness matter, and the text
 * is parsed first where only the decoded value matters. A default-constructed record is covered
 * too, since it already holds usable values before a platform replaces them.
 */
#include "ads/device/DeviceInfo.h"

#include "ads/device/DeviceInfoGdrp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Korvel::Ads {
namespace {

TEST(DeviceInfoTest, JsonIsCompactWithTheMembersInFieldOrder) {
    // Nine of the ten arguments are strings, so a swapped pair would still compile; the distinct
    // values make the text comparison expose it.
    const DeviceInfo record("ad-1", "alt-2", "1.4.0", "Pixel 7", "phone", true, "German", "android", "13",
                            "com.korvel.pairs");
    EXPECT_EQ(
        R"({"advertising_id":"ad-1","alternative_id":"alt-2","app_version":"1.4.0","device_model":"Pixel 7",)"
        R"("device_type":"phone","limit_ad_tracking_enabled":true,"locale":"German","os_name":"android",)"
        R"("os_version":"13","package_name":"com.korvel.pairs"})",
        record.ToJson());
    EXPECT_EQ(record.ToJson(), record.ToString());
}

TEST(DeviceInfoTest, PlaceholderRecordBeforeAPlatformFillsIt) {
    const DeviceInfo record;
    EXPECT_EQ("38400000-8cf0-11bd-b23e-10b96e40000d", record.AdvertisingId());
    EXPECT_EQ("9774d56d682e549c", record.AlternativeId());
    EXPECT_EQ("iPhone 8", record.DeviceModel());
    EXPECT_EQ("Russian", record.Locale());
    EXPECT_EQ("10", record.OsVersion());
    EXPECT_EQ("com.korvel.pairs", record.PackageName());
    EXPECT_FALSE(record.LimitAdTrackingEnabled());
}

TEST(DeviceInfoTest, ConfirmationRecordAppendsThePrivacyFlags) {
    const DeviceInfo device("ad", "alt", "1", "m", "tablet", false, "English", "android", "10", "p");
    const DeviceInfoGdrp record(device, true, false);
    const std::string json = record.ToJson();
    EXPECT_TRUE(json.starts_with(R"({"advertising_id":"ad",)"));
    EXPECT_TRUE(json.ends_with(R"("package_name":"p","ccpa_applies":true,"gdpr_applies":false})"));
    EXPECT_TRUE(record.CcpaApplies());
    EXPECT_FALSE(record.GdprApplies());
    EXPECT_EQ("tablet", record.DeviceType());
}

TEST(DeviceInfoTest, PlatformTextsAreEscapedAndNeverBreakTheRecord) {
    // The bytes 0xFF and 0xFE can't occur in UTF-8, and each one becomes its own U+FFFD, so two
    // bad bytes are read back as two replacement characters.
    const DeviceInfo record("ad", "alt", "1", "Model \"X\"\n\xff\xfe", "phone", false, "English", "", "",
                            "p");
    const std::string json = record.ToJson();
    // Parsing throws on malformed text, which would fail the test before the values are compared.
    const nlohmann::json parsed = nlohmann::json::parse(json);
    EXPECT_EQ("Model \"X\"\n\xEF\xBF\xBD\xEF\xBF\xBD", parsed["device_model"].get<std::string>());
    EXPECT_EQ("", parsed["os_name"].get<std::string>());
}

}  // namespace
}  // namespace Korvel::Ads
