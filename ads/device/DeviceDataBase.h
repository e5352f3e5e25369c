#pragma once

#include "ads/device/IDeviceData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Korvel::Engine {
class DeviceFacts;
}

namespace Korvel::Ads {

// The common source of the device record: the platform's facts, the advertising identifier that the
// platform answers asynchronously, and the record built from them once. A platform source overrides the
// properties its platform knows better and makes the identifier request.
class DeviceDataBase : public IDeviceData {
public:
    using AdvertisingIdHandler =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    // The facts must outlive the source.
    explicit DeviceDataBase(const Engine::DeviceFacts& facts) : _facts(facts) {}

    const std::optional<Ads::DeviceInfo>& DeviceInfo() const override { return _deviceInfo; }
    // Builds the record at most once; later calls end at once.
    Engine::Routine GetDeviceInfo() override;

    virtual std::string AdvertisingId() const { return _advertisingId; }
    void SetAdvertisingId(std::string id) { _advertisingId = std::move(id); }
    virtual std::string AlternativeId() const { return _alternativeId; }
    virtual std::string AppVersion() const;
    virtual std::string DeviceModel() const;
    virtual std::string DeviceType() const;
    virtual bool LimitAdTrackingEnabled() const { return _limitAdTrackingEnabled; }
    void SetLimitAdTrackingEnabled(bool limited) { _limitAdTrackingEnabled = limited; }
    // The English name of the system language ("Russian").
    virtual std::string Locale() const;
    // "android" on Android builds; empty where the platform has no name here.
    virtual std::string OS_Name() const;
    virtual std::string OS_Version() const { return _osVersion; }
    void SetOS_Version(std::string version) { _osVersion = std::move(version); }
    virtual std::string PackageName() const;

    double DeviceDiagonalSizeInInches() const;
    // "AdvertisingId: ..., AlternativeId: ..., ..." over the ten properties.
    std::string ToString() const;

    // "tablet" when the longer side over the shorter, in whole numbers, is below 2 and the diagonal is
    // over 6.5 inches; "phone" otherwise (also for a screen without size or dpi).
    static std::string DeviceTypeFor(int width, int height, float dpi);
    static double DiagonalInches(int width, int height, float dpi);

protected:
    // Asks the platform for the advertising identifier; the handler runs later on the main thread (or
    // at once). False when the platform cannot answer such a request.
    virtual bool RequestAdvertisingIdentifier(AdvertisingIdHandler handler) = 0;

    const Engine::DeviceFacts& Facts() const { return _facts; }

private:
    void OnAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

    const Engine::DeviceFacts& _facts;
    std::string _advertisingId;
    std::string _alternativeId;
    bool _limitAdTrackingEnabled = false;
    std::string _osVersion;
    bool isCompleted = false;
    bool _requested = false;
    std::optional<Ads::DeviceInfo> _deviceInfo;
    // Expires with the source, so that a late platform answer never reaches a dropped one.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Korvel::Ads
