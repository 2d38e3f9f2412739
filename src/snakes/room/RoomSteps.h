// The five requests of the room kit. Each step keeps the callbacks of its latest request, and hears every
// notice of its scene, whoever asked. Any callback may be empty.
#pragma once

#include "snakes/SnakesBehaviour.h"

namespace marvolt::snakes {

using Step = std::function<void()>;
using TextStep = std::function<void(const QString&)>;

class ConnectServer : public SnakesBehaviour {
public:
    explicit ConnectServer(App& app);

    /// Succeeds once the client is on the master server; fails inside a room.
    void Execute(const Step& before, Step success, const TextStep& failure);

private:
    Step success_;
};

class CreateRoom : public SnakesBehaviour {
public:
    CreateRoom(App& app, ConnectServer& connectStep);

    /// A plain room under a fresh GUID, unless it is given a name.
    void Execute(const Step& before, TextStep success, TextStep failure, const QString& name = {});
    /// A room that random joins of the same entry fee will find.
    void ExecuteSearch(const Step& before, TextStep success, TextStep failure);

    /// The name of the latest room asked for.
    QString roomCode;

private:
    void create(const Step& before, const QString& name, bool forSearch);

    ConnectServer& connect_;
    TextStep success_;
    TextStep failure_;
};

/// Its callbacks are kept after they have run.
class JoinRoom : public SnakesBehaviour {
public:
    JoinRoom(App& app, ConnectServer& connectStep);

    void Execute(const QString& name, const Step& before, Step success, TextStep failure);

private:
    ConnectServer& connect_;
    Step success_;
    TextStep failure_;
};

class LeaveRoom : public SnakesBehaviour {
public:
    explicit LeaveRoom(App& app);

    /// Succeeds once the client is back on the master server. False when there is no room to leave.
    bool Execute(Step success);

private:
    Step success_;
};

/// Joins a room of the same entry fee, or creates one. Its callbacks are kept after they have run.
class JoinRandomRoom : public SnakesBehaviour {
public:
    /// Told whether the room existed already.
    using Success = std::function<void(bool)>;

    JoinRandomRoom(App& app, ConnectServer& connectStep, CreateRoom& createStep);

    void Execute(const Step& before, Success success, TextStep failure);

private:
    ConnectServer& connect_;
    Success success_;
    TextStep failure_;
    bool randomJoined = true;
};

} // namespace marvolt::snakes
