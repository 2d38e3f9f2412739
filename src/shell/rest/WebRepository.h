// The five calls by which a Snakes and Ladders match is recorded on the server.
//
// Each gives its record, or raises `JsonError` when no readable reply came.
#pragma once

#include "engine/Task.h"
#include "shell/rest/WebResponse.h"

namespace marvolt {

class App;

namespace WebRepository {

Task<WebResponse> RequestGame(App& app, QString token, QString bettingAmount);
Task<CreateGameRecordResponse> CreateGameRecord(App& app, QString token, QString opponentId, QString roomGuid,
                                                QString bettingAmount, QString roomType, QString noOfPlayers);
Task<WebResponse> StartGame(App& app, QString token, QString roomCode);
Task<WebResponse> UpdateGameTime(App& app, QString token, QString roomCode);
/// `winningStatus` is "Y" for a win, and "N" for a loss or a quit.
Task<WinLostResponse> EndGame(App& app, QString token, QString roomCode, QString winningStatus);

/// For callers to whom an unreadable reply is simply none.
template <class Record>
Task<std::optional<Record>> orNothing(Task<Record> call) {
    try {
        co_return co_await call;
    } catch (const JsonError&) {
        co_return std::nullopt;
    }
}

} // namespace WebRepository

namespace AccountRepository {

QString GetToken(App& app);
QString GetUserId(App& app);

} // namespace AccountRepository
} // namespace marvolt
