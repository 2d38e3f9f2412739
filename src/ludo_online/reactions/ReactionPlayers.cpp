/*
 * Plays a reaction either as a flip-book that rises and fades, or as a single picture that the
 * view moves by animationName. Both are coroutines. The picture's routine sits in one handle, so a
 * new click replaces it, while a flip-book runs on the owner it is given.
 */
#include "ludo_online/reactions/ReactionPlayers.h"

#include "engine/Tween.h"
#include "ludo/board/BoardLayout.h"

namespace marvolt {

OnlinePlayClasses::Emoji AnimationType::emoji() const {
    constexpr int rounds = 5;
    OnlinePlayClasses::Emoji book;
    for (int round = 0; round < rounds; ++round) {
        for (const int frame : {1, 2, 3, 2})
            book.sprites.append(art(QString("ludo_online/%1-%2").arg(name).arg(frame)));
    }
    return book;
}

// The rise is started on the owner and not awaited, so it overlaps the frames. The 20 frames of
// emoji(), 5 rounds of 4, take 1.4 s; with the pause and the fade that makes about 2 s.
Routine EmojiAnimation::play(Owner& owner) {
    constexpr double stageUnitsPerLayoutUnit = 540 / layout::screenWidth;
    constexpr Seconds fade = 0.5;

    tweenY(owner, *this, y() - 225 * stageUnitsPerLayoutUnit, 0.5);
    for (const QUrl& frame : sprites) {
        setSprite(frame);
        co_await seconds(0.07);
    }
    co_await seconds(0.1);
    co_await tween(fade, [this](double t) { setOpacity(1 - t); });
}

Animation_play::Animation_play(Clock& clock, QObject* parent, std::function<void()> playTapSound)
    : Behaviour(clock, parent), playTapSound_(std::move(playTapSound)) {
    GM.hide();
}

void Animation_play::Show() {
    smileySelectionCanvas.show();
    characterCanvas.hide();
}

void Animation_play::Hide() {
    smileySelectionCanvas.hide();
    characterCanvas.hide();
}

void Animation_play::OnPlayButtonClick(int index, const Node& anchor) {
    GM.hide();
    playTapSound_();
    smileySelectionCanvas.hide();
    restart(show_, perform(animationType.at(index), anchor.position()));
}

// The reference stays valid across the wait because it points into the constant animationType; one
// to a temporary would dangle.
Routine Animation_play::perform(const AnimationType& reaction, QPointF position) {
    characterCanvas.show();
    setAnimationName(reaction.animationName);
    GM.setSprite(reaction.picture());
    GM.setPosition(position);
    GM.show();
    co_await seconds(reaction.animationTimer);
    GM.hide();
}

} // namespace marvolt
