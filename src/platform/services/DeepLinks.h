// The deep-link SDK.
#pragma once

#include "engine/Task.h"
#include "wire/Json.h"

namespace marvolt {

class DeepLinks {
public:
    struct Session {
        Json universalObject;
        Json linkProperties;
        /// Empty when all went well.
        QString error = {};
    };

    virtual ~DeepLinks() = default;

    /// One of the SDK's own settings.
    virtual bool simulatesFreshInstalls() const = 0;
    virtual void setDebug() = 0;
    virtual void setTrackingEnabled(bool enabled) = 0;
    virtual Task<Session> openSession() = 0;
    /// False when the service refuses it.
    virtual Task<bool> setIdentity(QString identity) = 0;
    virtual void sendEvent(const QString& name, const Json& values) = 0;
};

} // namespace marvolt
