/*
 * Turns calls on the listening services into journal records, with the arguments as named details.
 * Starting attribution or push also reports back from within the call, and the deep links finish
 * their tasks with fixed answers.
 */
#include "platform/standins/JournalledServices.h"

namespace marvolt {

void StandInAppEvents::logEvent(const QString& name, double valueToSum, const Json& parameters) {
    journal.write("logEvent", {{"name", name}, {"valueToSum", valueToSum}, {"values", parameters}});
}

void StandInAppEvents::logPurchase(double amount, const QString& currency, const Json& parameters) {
    journal.write("logPurchase", {{"amount", amount}, {"currency", currency}, {"values", parameters}});
}

void StandInAttribution::initialise(const QString&, const QString& appId, ConversionReceiver& receiver) {
    // Kept for start, which reports to it; the unnamed first argument, the key, is left out of the
    // record.
    receiver_ = &receiver;
    journal.write("initialise", {{"appId", appId}});
}

void StandInAttribution::start() {
    journal.write("start");
    // A start before initialise is journalled but reports to nobody.
    if (receiver_) receiver_->onConversionDataSuccess(R"({"status":"organic"})");
}

void StandInAttribution::sendEvent(const QString& name, const Json& values) {
    journal.write("sendEvent", {{"name", name}, {"values", values}});
}

void StandInAttribution::log(const QString& callback, const QString& text) {
    journal.write("log", {{"callback", callback}, {"text", text}});
}

void StandInPush::start(const Options& options) {
    journal.write("start", {{"appId", options.appId},
                            {"deviceLogLevel", options.deviceLogLevel},
                            {"alertLevel", options.alertLevel},
                            {"inFocusDisplay", options.inFocusDisplay}});
    // Set before the two signals, so that a handler that asks for subscriptionId() gets the id and
    // not an empty text.
    subscriptionId_ = journal.lastingId();
    permissionChanged.raise("authorized");
    messagingTokenReceived.raise("messaging-" + subscriptionId_);
}

void StandInPush::sendTag(const QString& key, const QString& value) {
    journal.write("sendTag", {{"key", key}, {"value", value}});
}

Task<DeepLinks::Session> StandInDeepLinks::openSession() {
    journal.write("openSession");
    co_return {Json::object(), Json::object()};
}

Task<bool> StandInDeepLinks::setIdentity(QString identity) {
    journal.write("setIdentity", {{"identity", identity}});
    co_return true;
}

void StandInDeepLinks::sendEvent(const QString& name, const Json& values) {
    journal.write("sendEvent", {{"name", name}, {"values", values}});
}

} // namespace marvolt
