/*
 * Speaks the room protocol over one link and turns its frames into events. `connect` dials and
 * says hello; the answers move `state_` from `Connecting` to `OnMasterServer`, through `Joining`
 * to `InRoom`, and by way of `Leaving` back, while a lost link ends in `Disconnected`. Incoming
 * text passes `receive`, which holds frames back while a scene loads, then `handle`, which parts
 * answers to this client from news of the room. News is applied to `room_` before its event is
 * raised, so handlers see the new state.
 */
#include "platform/RoomClient.h"

#include <cmath>

namespace marvolt {
namespace {

constexpr Seconds pingInterval = 3;
constexpr Seconds longestSilence = 15;

} // namespace

qint32 RoomClient::serverTime() const {
    // An offset of 5000 and a clock at 2.5 s give 7500. The cast keeps the low 32 bits, so the
    // time turns negative after 2147483647.
    return static_cast<qint32>(clockOffset_ + std::llround(clock_.now() * 1000));
}

void RoomClient::connect() {
    if (state_ != State::Disconnected) return;
    state_ = State::Connecting;
    // Counts as hearing from the relay, so that a link that never opens also runs into
    // `longestSilence`.
    lastHeard_ = clock_.now();
    // Lets the first clock answer of this link count, however slow it is.
    quickestExchange_ = INFINITY;
    link_ = network_.dial(url_);

    Owner& connection = connection_.emplace(clock_);
    connection.listen(link_->opened,
                      [this] { send(Op::Hello, {{"userId", me_.userId}, {"sent", clock_.now()}}); });
    connection.listen(link_->received, [this](const QString& text) { receive(text); });
    connection.listen(link_->closed, [this] { lose(); });
    connection.start(keepAlive());
}

Routine RoomClient::keepAlive() {
    // Checked every 3 s, so silence is noticed after 15 to about 18 s: last heard at 1, the check
    // at 15 passes and the one at 18 fails.
    while (clock_.now() - lastHeard_ < longestSilence) {
        if (isConnected()) send(Op::Ping, {{"sent", clock_.now()}});
        co_await seconds(pingInterval);
    }
    lose();
}

void RoomClient::lose() {
    connection_.reset();
    link_.reset();
    // The state is reset before the event, so a handler may call `connect` at once.
    forgetRoom(State::Disconnected);
    disconnected.raise();
}

void RoomClient::forgetRoom(State next) {
    state_ = next;
    room_ = {};
    awaitingScene_ = false;
    keptBack_.clear();
}

void RoomClient::send(Op op, const Json::Object& body) {
    link_->send(RoomFrame{op, Json::object(body)}.encode());
}

void RoomClient::tellRoom(Op op, Json::Object body) {
    body.emplace_back("seen", newsTaken_);
    // Outside a room the message is dropped without notice.
    if (inRoom()) send(op, body);
}

void RoomClient::askToEnter(Op op, Json::Object body, Event<QString>& failure) {
    if (state_ != State::OnMasterServer) return;
    state_ = State::Joining;
    // Besides naming the event for a refusal, this later tells `handleAnswer` whether the request
    // was a creation.
    entryFailure_ = &failure;
    body.emplace_back("player", me_.toJson());
    send(op, body);
}

void RoomClient::createRoom(const QString& name, const RoomOptions& options) {
    askToEnter(Op::Create, {{"name", name}, {"options", options.toJson()}}, createFailed);
}

void RoomClient::joinRoom(const QString& name) {
    askToEnter(Op::Join, {{"name", name}}, joinFailed);
}

void RoomClient::rejoinRoom(const QString& name) {
    askToEnter(Op::Rejoin, {{"name", name}}, joinFailed);
}

void RoomClient::joinRandomRoom(const Json& expectedProperties, int maxPlayers) {
    askToEnter(Op::JoinRandom, {{"expected", expectedProperties}, {"maxPlayers", maxPlayers}},
               randomJoinFailed);
}

bool RoomClient::leaveRoom(bool becomeInactive) {
    // A request to enter that is still under way is withdrawn: its room may be found for it after all.
    if (!inRoom() && state_ != State::Joining) return false;
    send(Op::Leave, {{"inactive", becomeInactive}});
    // In `Leaving`, a late `Joined` or `Refused` matches no branch of `handleAnswer` and is
    // ignored.
    forgetRoom(State::Leaving);
    return true;
}

void RoomClient::setRoomProperties(const Json::Object& change) {
    tellRoom(Op::RoomProperties, {{"change", Json::object(change)}});
}

void RoomClient::setPlayerProperties(const Json::Object& change) {
    // Merged even outside a room, because `askToEnter` sends the player along with the request.
    mergeProperties(me_.properties, Json::object(change));
    tellRoom(Op::PlayerProperties, {{"change", Json::object(change)}});
}

void RoomClient::setAccess(bool open, bool visible) {
    tellRoom(Op::Access, {{"open", open}, {"visible", visible}});
}

void RoomClient::setMaster(int actor) {
    tellRoom(Op::Master, {{"to", actor}});
}

void RoomClient::loadScene(const QString& name) {
    if (!inRoom() || awaitingScene_) return;
    if (synchroniseScenes && isMaster()) send(Op::Scene, {{"name", name}});
    requestScene(name);
}

void RoomClient::requestScene(const QString& name) {
    // Set before the event, so that a handler may call `sceneLoaded` straight away.
    awaitingScene_ = true;
    sceneRequested.raise(name);
}

void RoomClient::sceneLoaded() {
    awaitingScene_ = false;
    // The flag is checked each time, since a kept frame may itself ask for a scene; the rest then
    // wait for that one.
    while (!awaitingScene_ && !keptBack_.empty()) {
        const RoomFrame frame = std::move(keptBack_.front());
        keptBack_.pop_front();
        handle(frame);
    }
}

int RoomClient::spawn(const QString& templateName, const Json& data) {
    // The number carries its maker: if `objectsPerActor` were 1000, actor 2's third object would
    // be 2003, and dividing by 1000 gives 2 again. That holds while the count stays below
    // `objectsPerActor`.
    const int object = me_.actor * objectsPerActor + ++objectsMade_;
    tellRoom(Op::Spawn, {{"object", object}, {"template", templateName}, {"data", data}});
    return object;
}

void RoomClient::call(int object, const QString& name, Target target, const Json& argument) {
    tellRoom(
        Op::Call,
        {{"object", object}, {"name", name}, {"argument", argument}, {"echo", target == Target::AllInOrder}});
    // `All` runs here at once, ahead of the relay's order; `AllInOrder` asks for an echo instead
    // and runs when that arrives.
    if (target == Target::All) called.raise({object, name, argument, object / objectsPerActor == me_.actor});
}

void RoomClient::stream(int object, const Json::Array& values) {
    tellRoom(Op::Stream, {{"object", object}, {"values", Json::array(values)}});
}

void RoomClient::receive(const QString& text) {
    lastHeard_ = clock_.now();
    const auto frame = RoomFrame::decode(text);
    if (!frame) return;
    // A pong cannot wait, because `setClock` measures its exchange up to the moment of handling.
    if (awaitingScene_ && frame->op != Op::Pong) return keptBack_.push_back(*frame);
    handle(*frame);
}

void RoomClient::handle(const RoomFrame& frame) {
    try {
        // Depends on the order of the `Op` values: those before `Entered` are answers, the rest
        // are news.
        if (frame.op < Op::Entered)
            handleAnswer(frame);
        else if (inRoom())
            handleNews(frame);
    } catch (const JsonError&) {
        // A frame that makes no sense is dropped.
    }
}

void RoomClient::handleAnswer(const RoomFrame& frame) {
    const Json& body = frame.body;
    if (frame.op == Op::Pong) {
        setClock(body);
    } else if (frame.op == Op::Welcome && state_ == State::Connecting) {
        setClock(body);
        me_.userId = body["userId"].string();
        state_ = State::OnMasterServer;
        connectedToMaster.raise();
    } else if (frame.op == Op::Joined && state_ == State::Joining) {
        // Only the actor number is taken from the answer; the name and properties stay this
        // client's own.
        me_.actor = RoomMember::read(body["player"]).actor;
        room_ = RoomState::read(body["room"]);
        newsTaken_ = tryRead(body["news"], [](const Json& news) { return news.integer(0); }).value_or(0);
        objectsMade_ = 0;
        state_ = State::InRoom;
        if (entryFailure_ == &createFailed) roomCreated.raise();
        roomJoined.raise();
    } else if (frame.op == Op::Refused && state_ == State::Joining) {
        state_ = State::OnMasterServer;
        entryFailure_->raise(body["message"].textOr());
    } else if (frame.op == Op::Left && state_ == State::Leaving) {
        state_ = State::OnMasterServer;
        leftRoom.raise();
        connectedToMaster.raise();
    }
}

void RoomClient::handleNews(const RoomFrame& frame) {
    const Json& body = frame.body;
    const int actor = body["actor"].integer();
    // A copy, since the sender may be departing, or a handler may leave the room.
    const RoomMember sender = room_.member(actor) ? *room_.member(actor) : RoomMember::read(body);
    const int formerMaster = room_.master;
    room_.apply(frame);
    const auto readCount = [&body](const char* key) {
        return tryRead(body[key], [](const Json& count) { return count.integer(0); });
    };
    // These describe the news in hand and are set before any event is raised, so that handlers
    // find them current.
    newsWriter_ = actor;
    newsNumber_ = readCount("number");
    // Our relay passes on a claim that cannot be true as null.
    writerSaw_ = body["seen"].isMissing() ? std::nullopt : std::optional(readCount("seen").value_or(0));
    if (newsNumber_) newsTaken_ = std::max(newsTaken_, *newsNumber_);
    if (room_.master != formerMaster) masterChanged.raise();

    switch (frame.op) {
    case Op::Entered: return playerEntered.raise(sender);
    case Op::Departed: return playerLeft.raise(sender);
    case Op::RoomProperties: return roomPropertiesChanged.raise(body["change"]);
    case Op::PlayerProperties:
        // Read anew, because `sender` was copied before the change was applied.
        return playerPropertiesChanged.raise(RoomMember(*room_.member(actor)), body["change"]);
    case Op::Scene:
        if (synchroniseScenes) requestScene(body["name"].string());
        return;
    case Op::Spawn: return spawned.raise({body["object"].integer(), body["template"].string(), body["data"]});
    case Op::Call: {
        const int object = body["object"].integer();
        return called.raise(
            {object, body["name"].string(), body["argument"], object / objectsPerActor == actor});
    }
    case Op::Stream: return streamed.raise(body["object"].integer(), body["values"]);
    default: return;
    }
}

void RoomClient::setClock(const Json& answer) {
    const Seconds exchange = clock_.now() - answer["sent"].number();
    // `sent` comes back from the relay, so values this clock cannot have given are refused. A
    // slower exchange is ignored, as its midpoint is a rougher guess.
    if (exchange < 0 || exchange > clock_.now() || exchange >= quickestExchange_) return;
    quickestExchange_ = exchange;
    // Takes the server to have answered halfway: sent at 10.0, back at 10.2 with time 50000, the
    // offset is 50000 - 10100 = 39900.
    clockOffset_ = answer["time"].integer() - std::llround((clock_.now() - exchange / 2) * 1000);
}

} // namespace marvolt
