// What a pawn shows, and how its two copies keep in step. Its moves are in PawnMoves.cpp.
#include "snakes/board/PlayerController.h"

#include "engine/Tween.h"
#include "snakes/match/MatchScene.h"

namespace marvolt::snakes::SnakLadder {
namespace {

constexpr double singleScale = 0.3;
constexpr double multipleScale = 0.2;
constexpr double pulseGrowth = 0.12;
constexpr double animationSpeed = 1.8;
constexpr Seconds faceTime = 3;

// Throws rather than clamps, so one bad number spoils the whole message and onStream() drops it.
double numberWithin(const Json& json, double highest) {
    if (json.number() < 0 || json.number() > highest) throw JsonError("out of range");
    return json.number();
}

} // namespace

PlayerController::PlayerController(MatchScene& match, TokenType tokenType)
    : SnakesBehaviour(match.app), tokenType(tokenType), match_(match) {
    body.hide();
    body.setPosition(destination_ = startPosition());
    setSize(Size::Single);
    // Connected after the body has been put at its start, so drawnCell keeps its -1 until the pawn
    // first moves. A step changes x and y separately, hence both signals.
    for (const auto moved : {&Node::xChanged, &Node::yChanged})
        connect(&body, moved, this, [this] { setDrawnCell(match_.board.cellAt(body.position())); });
}

QPointF PlayerController::startPosition() const {
    return PlayerManager::startPositions.at(kind());
}

void PlayerController::appear(int object, bool isMine) {
    object_ = object;
    isMine_ = isMine;
    body.show();
    listen(rooms_.called, [this](const RoomService::Call& call) {
        if (call.object == object_) onCall(call);
    });
    // The owner moves the pawn itself and sends the stream, so only the copy listens to it.
    if (isMine) return;
    listen(rooms_.streamed, [this](int from, const Json& values) {
        if (from == object_) onStream(values);
    });
}

void PlayerController::callAll(const QString& name, const Json& argument) {
    rooms_.call(object_, name, RoomService::Target::All, argument);
}

void PlayerController::callOther(const QString& name, const Json& argument) {
    rooms_.call(object_, name, RoomService::Target::Others, argument);
}

// Sorts calls by who may send them. Faces are taken from either client, MoveToZero only where the
// pawn is owned, and what follows only when the pawn's owner sent it.
void PlayerController::onCall(const RoomService::Call& call) {
    const QString& name = call.name;
    if (name == "WinGame" || name == "LostGame")
        return gestureAnimationController.Change_Gesture(name == "WinGame" ? Face::Happy : Face::Sad,
                                                         faceTime);

    if (name == "ChangeFace" || name == "ChangeFaceByLadder" || name == "ChangeFaceBySnake") {
        // The argument comes over the network, so it is checked before the cast: 0 to 4 are faces,
        // and anything else is ignored.
        const auto face = integerWithin(call.argument, 0, static_cast<int>(Face::Sad));
        if (!face) return;
        if (name == "ChangeFaceByLadder") app_.sound.PlayclipYoupeee();
        if (name == "ChangeFaceBySnake") app_.sound.PlayOhNo();
        return gestureAnimationController.Change_Gesture(static_cast<Face>(*face), faceTime);
    }

    // The capturing client sends this for a pawn that it does not own, so it has to come before
    // the check of fromOwner.
    if (name == "MoveToZero" && isMine_) return MoveToZero();
    if (!call.fromOwner) return;

    if (name == "ActiveMe") {
        restart(pulse_, pulse());
    } else if (name == "DeActiveMe") {
        DeActiveMe();
    } else if (name == "ScaleForSingle" || name == "ScaleNormal") {
        setSize(Size::Single);
    } else if (name == "ScaleForMultiple") {
        setSize(Size::Multiple);
    } else if (name == "GameCompleted") {
        app_.sound.PlayHome();
        match_.state.EventGameCompleted.raise(isMine_);
    }
}

// Beside its cell and slot the stream carries the point that the pawn is heading for and the time that it
// takes to get there, so one message covers a whole step.
void PlayerController::glide(QPointF to, Seconds duration) {
    // Kept because arrive() glides to the same point again once posIndex is known; the glide from
    // standAt() went out with the old slot.
    destination_ = to;
    // A step forward of 0.4 is eased, while the 0.1 steps of the walk back run evenly, without
    // slowing at each point.
    tweenPosition(*this, body, to, duration, duration > 0.2 ? Ease::InOutQuad : Ease::Linear);
    // A pawn in no slot has posIndex -1 and gets order 5; slots 0 to 3 get 4 down to 1.
    setLayer(posIndex);
    // onStream() calls glide() as well, and this check keeps the copy from streaming back what it
    // received.
    if (isMine_) rooms_.stream(object_, {cIndex, posIndex, to.x(), to.y(), duration});
}

void PlayerController::onStream(const Json& values) {
    // All five values are read before any field changes, so a malformed message leaves the pawn as
    // it was.
    const auto state = tryRead(values, [](const Json& json) {
        constexpr double farthest = 600;
        return std::tuple(json.at(0).integer(-1, Board::home),
                          json.at(1).integer(-1, BoardCell::slotCount - 1),
                          QPointF(numberWithin(json.at(2), farthest), numberWithin(json.at(3), farthest)),
                          numberWithin(json.at(4), 1));
    });
    if (!state) return;
    const auto [cell, slot, position, duration] = *state;
    // Worked out before posIndex is overwritten: it is true only for the message that takes the
    // pawn from no slot into one at home, not for later ones.
    const bool arrivesHome = cell == Board::home && slot >= 0 && posIndex < 0;
    cIndex = cell;
    posIndex = slot;
    glide(position, duration);
    // Nobody is captured at home, so this client's own pawn there makes room.
    if (arrivesHome) match_.board.GetBoardCell(cell).UpdateMultiple();
}

void PlayerController::standAt(QPointF position, Size size) {
    // The stream carries no size, so the other client gets it by a call, and the position through
    // glide().
    callOther(size == Size::Single ? "ScaleForSingle" : "ScaleForMultiple");
    setSize(size);
    glide(position, 0);
}

void PlayerController::setSize(Size size) {
    // Remembered apart from the body's own scale, which the pulse overwrites on every frame.
    currentscale = size == Size::Single ? singleScale : multipleScale;
    body.setScale(currentscale);
}

Routine PlayerController::pulse() {
    setPulsing(true);
    while (true) {
        // A single pawn swings between 0.3 and 0.42, a small one between 0.2 and 0.32. Since
        // currentscale is read anew each frame, a change of size during the pulse takes hold at
        // once.
        body.setScale(currentscale + pulseGrowth * pingPong(clock().now() * animationSpeed, 1));
        co_await nextFrame();
    }
}

void PlayerController::stop() {
    pulse_.stop();
    setPulsing(false);
    // The routine may have ended at any point of its swing, so the plain size is put back.
    body.setScale(currentscale);
}

void PlayerController::DeActiveMe() {
    stop();
    // Only the owner lays out the cell, and only from a slot, since lastCell may still be null
    // before the first move.
    if (isMine_ && posIndex >= 0) layOutCell();
}

} // namespace marvolt::snakes::SnakLadder
