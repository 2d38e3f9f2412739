// The stand-ins for services that only listen. Each writes what it is told to its journal, and no key.
#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/DeepLinks.h"
#include "platform/services/PushService.h"
#include "platform/services/SocialNetwork.h"
#include "platform/standins/Journal.h"

namespace marvolt {

class StandInAppEvents final : public AppEvents {
public:
    explicit StandInAppEvents(const QDir& dataDir) : journal(dataDir, "app-events") {}

    void activateApp() override { journal.write("activateApp"); }
    void logEvent(const QString& name, double valueToSum, const Json& parameters) override;
    void logPurchase(double amount, const QString& currency, const Json& parameters) override;

    // Public, so the records can be read from outside; a const journal can still be written to, as
    // write changes only the file.
    const Journal journal;
};

class StandInAttribution final : public Attribution {
public:
    explicit StandInAttribution(const QDir& dataDir) : journal(dataDir, "attribution") {}

    void initialise(const QString& devKey, const QString& appId, ConversionReceiver& receiver) override;
    void start() override;
    void setDebugLogging(bool on) override { journal.write("setDebugLogging", {{"on", on}}); }
    // Needs no initialise first, and stays the same from one run to the next while the data folder
    // is kept.
    QString installId() override { return journal.lastingId(); }
    void sendEvent(const QString& name, const Json& values) override;
    // The token is left unnamed and unrecorded: the record tells only that the call came.
    void setUninstallToken(const QString&) override { journal.write("setUninstallToken"); }
    void log(const QString& callback, const QString& text) override;

    const Journal journal;

private:
    // Not owned. It is null until initialise, and from then on the receiver has to outlive any
    // start.
    ConversionReceiver* receiver_ = nullptr;
};

/// A notification is delivered by raising `received` or `opened`.
class StandInPush final : public PushService {
public:
    explicit StandInPush(const QDir& dataDir) : journal(dataDir, "push") {}

    void start(const Options& options) override;
    QString subscriptionId() const override { return subscriptionId_; }
    void sendTag(const QString& key, const QString& value) override;
    void clearNotifications() override { journal.write("clearNotifications"); }

    const Journal journal;

private:
    // Empty until start fills it from the journal's lasting id, so subscriptionId() has nothing to
    // give before that.
    QString subscriptionId_;
};

class StandInDeepLinks final : public DeepLinks {
public:
    explicit StandInDeepLinks(const QDir& dataDir) : journal(dataDir, "deep-links") {}

    bool simulatesFreshInstalls() const override { return false; }
    void setDebug() override { journal.write("setDebug"); }
    // The record's call is "setTracking", not the method's name, so records() must be asked for
    // that.
    void setTrackingEnabled(bool enabled) override { journal.write("setTracking", {{"enabled", enabled}}); }
    Task<Session> openSession() override;
    Task<bool> setIdentity(QString identity) override;
    void sendEvent(const QString& name, const Json& values) override;

    const Journal journal;
};

} // namespace marvolt
