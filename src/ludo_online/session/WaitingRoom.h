// The screen on which a table fills up: a card for each seat, and the time that the player is willing to
// wait.
#pragma once

#include "engine/Widgets.h"
#include "ludo/seats/SeatList.h"

namespace marvolt {

class OnlineTable;

/// The card of one seat. An empty name means that the seat is still free.
class JoinProfile : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(JoinProfile)
    MARVOLT_WIDGET(marvolt::Node, Parent)
    MARVOLT_WIDGET(marvolt::Image, profilepic)
    MARVOLT_WIDGET(marvolt::Text, txtname)

public:
    JoinProfile(int /*place*/, QObject* parent) : QObject(parent) {}
};

class WaitingRoom : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(WaitingRoom)
    /// By place.
    Q_PROPERTY(QList<QObject*> cards READ cardModels CONSTANT)
    MARVOLT_WIDGET(marvolt::Panel, JoinWaitScreen)
    MARVOLT_WIDGET(marvolt::Text, txtWaitJoinTime)
    MARVOLT_WIDGET(marvolt::Text, txtjoincode)
    MARVOLT_WIDGET(marvolt::Text, txtjoinamount)

public:
    explicit WaitingRoom(OnlineTable& table);

    /// Shows the room and counts down from there. At the end the table is left.
    void open(int seconds);
    void close();

    QList<QObject*> cardModels() { return joinProfiles.models(); }

    SeatList<JoinProfile> joinProfiles{this};
    /// A countdown has been started at some time.
    bool IsJoinwait = false;

private:
    Routine WaitingTimeOut(int total);

    OnlineTable& table_;
    RoutineHandle Waiting;
};

} // namespace marvolt
