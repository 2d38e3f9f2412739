/*
 * Opens a deep-link session as soon as the controller is built, and forwards the app's events to
 * the same SDK. The flows raise an event with a record, and the matching handler sends the fields
 * that concern it. Setting the identity and opening the session wait for an answer, which ends up
 * in the log; the other events are sent without waiting for one.
 */
#include "lobby/outside/BranchIO_EventsController.h"

#include "shell/App.h"

namespace marvolt {

BranchIO_EventsController::BranchIO_EventsController(App& app)
    : Owner(app.clock), app_(app), sdk_(app.platform.deepLinks) {
    listen(SetUserID, [this](const BranchIoData& data) { start(OnSetUserID(data.userName)); });
    listen(LoginCompleted, [this](const BranchIoData& data) { OnLoginComplate(data); });
    listen(SignUpCompleted, [this](const BranchIoData& data) { OnSignUpComplate(data); });
    listen(AddMoneyCompleted, [this](const BranchIoData& data) { OnAddMoneyComplate(data); });
    // Started after the subscriptions, so the handlers are in place before the SDK is first
    // called.
    start(openSession());
}

Routine BranchIO_EventsController::openSession() {
    // Debug mode and tracking are set before the session is requested, so that they already apply
    // when it opens.
    if (sdk_.simulatesFreshInstalls()) sdk_.setDebug();
    sdk_.setTrackingEnabled(true);
    const DeepLinks::Session session = co_await sdk_.openSession();
    // An error ends the routine here, so the link's data is logged only for a session that opened.
    if (!session.error.isEmpty()) co_return app_.log.write(session.error);
    app_.log.writeReply("Universal object: ", session.universalObject.compact());
    app_.log.writeReply("Link properties: ", session.linkProperties.compact());
}

void BranchIO_EventsController::CallbackWithParams(const Json::Object& parameters, const QString& error) {
    // An error takes the place of the parameters: when there is one, none of them is logged.
    if (!error.isEmpty()) return app_.log.write(error);
    for (const auto& [key, value] : parameters) app_.log.write(key + ": " + value.textOr());
}

// The name is taken by value because the routine outlives the event that started it, and a
// reference into the event's record could dangle after the wait.
Routine BranchIO_EventsController::OnSetUserID(QString userName) {
    const bool accepted = co_await sdk_.setIdentity(userName);
    app_.log.write(accepted ? "The identity is set" : "The identity was refused");
}

void BranchIO_EventsController::OnLoginComplate(const BranchIoData& data) {
    sdk_.sendEvent("login", Json::object({{"alias", data.userName}, {"affiliation", data.affiliation}}));
}

void BranchIO_EventsController::OnSignUpComplate(const BranchIoData& data) {
    sdk_.sendEvent("complete registration", Json::object({{"alias", data.userName}}));
}

void BranchIO_EventsController::OnAddMoneyComplate(const BranchIoData& data) {
    sdk_.sendEvent("purchase", Json::object({{"alias", data.userName},
                                             {"affiliation", data.affiliation},
                                             {"currency", "USD"},
                                             {"tax", 0},
                                             {"revenue", data.addedAmount},
                                             {"shipping", data.addedAmount},
                                             {"description", data.transactionMessage}}));
}

} // namespace marvolt
