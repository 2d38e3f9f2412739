// The two ways of showing a reaction at a seat. Positions are in stage units.
#pragma once

#include "engine/Widgets.h"
#include "ludo_online/protocol/OnlinePlayClasses.h"

namespace marvolt {

/// One reaction of the picker. Only its index travels, so the order is part of the protocol.
struct AnimationType {
    /// Also the name of its drawings.
    const char* name;
    /// The motion that the view gives it at the two-token table, and for how long.
    const char* animationName;
    Seconds animationTimer;

    /// Its flip-book.
    OnlinePlayClasses::Emoji emoji() const;
    QUrl picture() const { return emoji().sprites.first(); }
};

inline constexpr std::array<AnimationType, 8> animationType{{{"laugh", "rock", 2.5},
                                                             {"love", "beat", 2.5},
                                                             {"wow", "jump", 2},
                                                             {"cool", "sway", 2.5},
                                                             {"tease", "rock", 2},
                                                             {"cry", "sway", 3},
                                                             {"angry", "shake", 2},
                                                             {"sleepy", "sway", 3}}};

/// A flip-book that rises and fades.
class EmojiAnimation : public Image {
    Q_OBJECT
    MARVOLT_MODEL(EmojiAnimation)

public:
    explicit EmojiAnimation(QList<QUrl> sprites) : sprites(std::move(sprites)) {}

    Routine play(Owner& owner);

    const QList<QUrl> sprites;
};

/// Plays one reaction at a time: a newer one takes its place.
class Animation_play : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(ReactionPlayer)
    MARVOLT_WIDGET(marvolt::Panel, smileySelectionCanvas)
    MARVOLT_WIDGET(marvolt::Panel, characterCanvas)
    /// The reaction that is playing.
    MARVOLT_WIDGET(marvolt::Image, GM)
    MARVOLT_PROPERTY(QString, animationName, setAnimationName, {})

public:
    Animation_play(Clock& clock, QObject* parent, std::function<void()> playTapSound);

    /// Opens the picker.
    void Show();
    void Hide();
    void OnPlayButtonClick(int index, const Node& anchor);
    Q_INVOKABLE void OnCloseButtonClick() { smileySelectionCanvas.hide(); }

private:
    Routine perform(const AnimationType& reaction, QPointF position);

    const std::function<void()> playTapSound_;
    RoutineHandle show_;
};

} // namespace marvolt
