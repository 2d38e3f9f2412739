// The reaction picker: sending a reaction, and showing everybody's at their seats.
#pragma once

#include "ludo_online/reactions/ReactionPlayers.h"
#include "wire/Json.h"

#include <list>

namespace marvolt {

class OnlineTable;

class Reactions : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(Reactions)
    /// The names of the reactions, by index.
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(bool flipBooks READ flipBooks CONSTANT)
    /// The picker. At the two-token table the player's own canvas opens and closes within it.
    MARVOLT_WIDGET(marvolt::Panel, EmojiUI)
    /// The flip-books that are on screen.
    MARVOLT_PROPERTY(QList<QObject*>, EmojiParent, setEmojiParent, {})
    MARVOLT_EXPOSE(marvolt::Animation_play, player)

public:
    explicit Reactions(OnlineTable& table);

    Q_INVOKABLE void Action_Emoji_Open();
    Q_INVOKABLE void Action_Emoji_Close();
    /// Shows the reaction at once, without waiting for the server.
    Q_INVOKABLE void Action_Emoji_Send(int index);
    void Onreceived_emoji(const Json& message);

    static QStringList names();
    bool flipBooks() const;

    Animation_play player;

private:
    void show(int seat, int index);
    Routine playFlipBook(QPointF position, int index);

    OnlineTable& table_;
    std::list<EmojiAnimation> playing_;
    Owner routines_;
};

} // namespace marvolt
