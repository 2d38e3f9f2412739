// One finished game as the game lists show it: what the server sent, and the row that shows it.
#pragma once

#include "wire/Json.h"

#include <QObject>

namespace marvolt {

/// What one row is given, each value as the text of the reply.
struct GameRecordData {
    QString _gamecode;
    QString _matchamount;
    QString _winlossamount;
    QString _datetime;

    /// Throws `JsonError` when the entry lacks a member.
    static GameRecordData read(const Json& entry);
};

/// A row of a game list.
struct GameRecord {
    Q_GADGET
    Q_PROPERTY(QString txtgamecode MEMBER txtgamecode)
    Q_PROPERTY(QString txtmatchamount MEMBER txtmatchamount)
    Q_PROPERTY(QString txtwinlossamount MEMBER txtwinlossamount)
    Q_PROPERTY(QString winlossTone MEMBER winlossTone)
    Q_PROPERTY(QString txtdatetime MEMBER txtdatetime)

public:
    static GameRecord AddGameRecordData(const GameRecordData& gameData);

    QString txtgamecode;
    QString txtmatchamount;
    QString txtwinlossamount;
    QString winlossTone;
    QString txtdatetime;
};

/// The rows of a reply's "data", in the order sent; throws `JsonError` when one cannot be read.
std::vector<GameRecord> gameRecordsOf(const Json& data);

} // namespace marvolt
