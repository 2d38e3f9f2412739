/*
 * Sends the local player's reaction and shows those of all seats. A local choice and a server
 * message both end in show(), which follows the table's kind: a separate flip-book for each
 * reaction, or the one shared player. Flip-books live in playing_, and the view sees them through
 * EmojiParent, which is set again whenever one comes or goes.
 */
#include "ludo_online/reactions/Reactions.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"

namespace marvolt {
namespace {

constexpr int lastReaction = animationType.size() - 1;

} // namespace

// Members are destroyed in reverse order, so routines_ goes before playing_, into which its
// coroutines hold iterators.
Reactions::Reactions(OnlineTable& table)
    : QObject(&table),
      player(table.clock(), this, [&sound = table.app.sound] { sound.PlayTapSound(); }),
      table_(table),
      routines_(table.clock()) {}

void Reactions::Action_Emoji_Open() {
    table_.app.sound.PlayTapSound();
    EmojiUI.show();
    if (!flipBooks()) player.Show();
}

void Reactions::Action_Emoji_Close() {
    if (!flipBooks()) return;
    table_.app.sound.PlayTapSound();
    EmojiUI.hide();
}

void Reactions::Action_Emoji_Send(int index) {
    if (!table_.rootObject || index < 0 || index > lastReaction) return;
    table_.app.sound.PlayTapSound();
    table_.requests.sendEmoji(table_.room(), table_.LOCALPLAYERID, index);
    if (flipBooks()) EmojiUI.hide();
    show(table_.LOCALPLAYERID, index);
}

// The upper bounds are the last valid indexes of the seats and of animationType, here 7 for the
// reaction.
void Reactions::Onreceived_emoji(const Json& message) {
    const int seat = messages::quotedInteger(message["position"], 0, rules::seatCount - 1);
    show(seat, messages::quotedInteger(message["emoji_index"], 0, lastReaction));
}

void Reactions::show(int seat, int index) {
    const Node& anchor = table_.Game[seat].EmojiPos;
    if (flipBooks())
        routines_.start(playFlipBook(anchor.position(), index));
    else
        player.OnPlayButtonClick(index, anchor);
}

// Each routine keeps its list iterator across the wait, while others add and remove their own
// books. At the end splice takes over the list node, so the object itself is neither copied nor
// moved.
Routine Reactions::playFlipBook(QPointF position, int index) {
    const auto book = playing_.emplace(playing_.end(), animationType.at(index).emoji().sprites);
    book->setObjectName(QString("reaction:%1").arg(index));
    book->setPosition(position);
    setEmojiParent(modelsOf(playing_));

    co_await book->play(routines_);

    // The view lets go of it before it dies.
    std::list<EmojiAnimation> ended;
    ended.splice(ended.end(), playing_, book);
    setEmojiParent(modelsOf(playing_));
}

QStringList Reactions::names() {
    QStringList names;
    for (const AnimationType& reaction : animationType) names.append(reaction.name);
    return names;
}

bool Reactions::flipBooks() const {
    return table_.kind.flipBooks;
}

} // namespace marvolt
