// The install-attribution SDK.
#pragma once

#include "wire/Json.h"

namespace marvolt {

class Attribution {
public:
    class ConversionReceiver {
    public:
        virtual ~ConversionReceiver() = default;

        virtual void onConversionDataSuccess(const QString& conversionData) = 0;
        virtual void onConversionDataFail(const QString& error) = 0;
        virtual void onAppOpenAttribution(const QString& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const QString& error) = 0;
    };

    virtual ~Attribution() = default;

    /// The receiver is called from `start`.
    virtual void initialise(const QString& devKey, const QString& appId, ConversionReceiver& receiver) = 0;
    virtual void start() = 0;
    virtual void setDebugLogging(bool on) = 0;
    virtual QString installId() = 0;
    virtual void sendEvent(const QString& name, const Json& values) = 0;
    /// By this token the service finds out when the app has been removed.
    virtual void setUninstallToken(const QString& token) = 0;
    /// Writes to the SDK's own log.
    virtual void log(const QString& callback, const QString& text) = 0;
};

} // namespace marvolt
