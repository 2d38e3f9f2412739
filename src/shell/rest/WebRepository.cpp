/*
 * Wraps each game-record request in a typed call: a form is built, posted to an API path through
 * RestClient, and the JSON reply read into a record. The token travels as a form field, because
 * call() uses the Post() that sets no bearer header. The account functions only read stored
 * values.
 */
#include "shell/rest/WebRepository.h"

#include "shell/App.h"
#include "shell/rest/RestClient.h"

namespace marvolt::WebRepository {
namespace {

// Record needs a static read() that takes parsed JSON. The parameters are taken by value because
// the callers return the task at once, and their local form is gone while the coroutine still
// waits for the reply.
template <class Record>
Task<Record> call(App& app, QString path, Form form, QString logPrefix = {}) {
    const QByteArray body = co_await RestClient::Post(app, app.apiUrl(path), std::move(form));
    if (!logPrefix.isEmpty()) app.log.writeReply(logPrefix, body);
    co_return Record::read(Json::parse(body));
}

Form logged(App& app, Form form) {
    // Writes each field except the token, then hands the form back unchanged so that the call can
    // wrap an argument.
    for (const QString& name : form.names()) {
        if (name != "token") app.log.write(name + form.value(name));
    }
    return form;
}

} // namespace

Task<WebResponse> RequestGame(App& app, QString token, QString bettingAmount) {
    const Form form{{"token", token}, {"bettingAmount", bettingAmount}};
    return call<WebResponse>(app, "request-game", form, "Game RequestGame ");
}

Task<CreateGameRecordResponse> CreateGameRecord(App& app, QString token, QString opponentId, QString roomGuid,
                                                QString bettingAmount, QString roomType,
                                                QString noOfPlayers) {
    const Form form{{"token", token},       {"opponentId", opponentId},
                    {"roomGuid", roomGuid}, {"bettingAmount", bettingAmount},
                    {"roomType", roomType}, {"noOfPlayers", noOfPlayers}};
    return call<CreateGameRecordResponse>(app, "create-game-record", logged(app, form), "Game CREATED");
}

Task<WebResponse> StartGame(App& app, QString token, QString roomCode) {
    const Form form{{"token", token}, {"roomCode", roomCode}};
    return call<WebResponse>(app, "start-game", logged(app, form), "Game START");
}

Task<WebResponse> UpdateGameTime(App& app, QString token, QString roomCode) {
    // Passes no prefix, so this is the one request here whose reply is not logged.
    return call<WebResponse>(app, "update-game-time", {{"token", token}, {"roomCode", roomCode}});
}

Task<WinLostResponse> EndGame(App& app, QString token, QString roomCode, QString winningStatus) {
    const Form form{{"token", token}, {"roomCode", roomCode}, {"winningStatus", winningStatus}};
    return call<WinLostResponse>(app, "end-game", form, "Game END");
}

} // namespace marvolt::WebRepository

namespace marvolt::AccountRepository {

QString GetToken(App& app) {
    return app.defaults.AUTH_KEY.get();
}

QString GetUserId(App& app) {
    return app.defaults.MYUSERID.get();
}

} // namespace marvolt::AccountRepository
