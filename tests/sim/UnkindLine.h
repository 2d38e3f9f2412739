// The line from a game server that is as unkind as the table protocol allows: it tells an app twice of a
// prompt or a list, lets a move's acknowledgement come only after what the move set off, sends again a list
// that had left before the move arrived, and passes on news of another room's table. Each of these is
// something that a server, or the network in front of it, may do; an app must come out of them right.
#pragma once

#include "engine/Random.h"
#include "sim/Simulation.h"
#include "support/MemoryNetwork.h"

#include <QJsonValue>

#include <set>

namespace marvolt::sim {

class UnkindLine {
public:
    /// The room and the token list of the app's table as the server has it now, if it has one.
    using TableNow = std::function<std::optional<std::pair<QString, QByteArray>>()>;

    /// Works on the messages that reach the app over `network`, with its own draws from `seed`, and tells the
    /// trace of what it does in the name of `who`.
    UnkindLine(testing::MemoryNetwork& network, quint32 seed, const Trial& trial, const Timeline& timeline,
               QString who, TableNow tableNow);
    ~UnkindLine();
    UnkindLine(const UnkindLine&) = delete;
    UnkindLine& operator=(const UnkindLine&) = delete;

private:
    using Direction = testing::MemoryNetwork::Direction;

    QStringList rewrite(Direction direction, const QString& frame);
    QStringList toServer(const QString& frame);
    QStringList toApp(const QString& frame);
    void note(const QString& what) const;

    testing::MemoryNetwork& network_;
    Random random_;
    const Trial& trial_;
    const Timeline& timeline_;
    const QString who_;
    const TableNow tableNow_;

    /// The acknowledgements that the app's rolls and moves await on this connection.
    std::set<int> awaited_;
    /// Acknowledgements held back until the next news of the game.
    QStringList held_;
    int pongsSinceHeld_ = 0;
    /// The room of the last prompt to roll or list that went to the app.
    QString room_;
    /// The list as it stood when the app's last move left, to come after it.
    std::optional<QString> stale_;
};

} // namespace marvolt::sim
